#pragma once

#include "scene/LessonTopics.h"

namespace zorvella {

class LabelButton;
class SceneObject;
class TitleWindow;
struct SceneContext;

// What the rest of the scene binds to the title.
struct TitleObjects {
  TitleWindow* title = nullptr;
  LabelButton* lessonButtons[kLessonCount] = {};
  LabelButton* settingsButton = nullptr;
  LabelButton* timeAttackButton = nullptr;
  LabelButton* reviewButton = nullptr;
  LabelButton* progressButton = nullptr;
  LabelButton* anzanButton = nullptr;
};

// The first screen, "Title": the product's name, the lesson buttons on two pages
// ("Title/LessonButton0".."13", seven a page, turned by "Title/PageButton"), Settings, Time Attack and Exit App, above the board, and the
// review and the progress as small buttons in the top corners, and mental arithmetic beside the
// lessons' heading.
TitleObjects BuildTitle(SceneObject& parent, const SceneContext& context);

}  // namespace zorvella
