#pragma once

#include "platform/Math.h"

namespace zorvella {

class AnzanLadderWindow;
class LabelButton;
class SceneObject;
struct SceneContext;

// What the rest of the scene binds to the mental-arithmetic windows.
struct AnzanObjects {
  AnzanLadderWindow* ladder = nullptr;
  LabelButton* backButton = nullptr;  // the ladder's way back to the title
};

// The title's way in: "あんざん" over `box` beside the lessons' heading, shown once lesson 2 is
// passed.
LabelButton& BuildAnzanTitleEntry(SceneObject& title, const Rect& box);

// The ladder "AnzanLadder" and the flash run "AnzanFlash" over the space above the board: the
// twenty levels, their record, test, practice and pace; the flashed numbers, the number pad,
// the verdict with its column and replay, and a test's score.
AnzanObjects BuildAnzan(SceneObject& parent, const SceneContext& context);

}  // namespace zorvella
