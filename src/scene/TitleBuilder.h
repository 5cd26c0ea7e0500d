#pragma once

namespace zorvella {

class LabelButton;
class SceneObject;
class TitleWindow;
struct SceneContext;

// What the rest of the scene binds to the title.
struct TitleObjects {
  TitleWindow* title = nullptr;
  LabelButton* lessonButtons[7] = {};
  LabelButton* settingsButton = nullptr;
  LabelButton* timeAttackButton = nullptr;
  LabelButton* reviewButton = nullptr;
  LabelButton* progressButton = nullptr;
  LabelButton* anzanButton = nullptr;
  LabelButton* examButton = nullptr;
};

// The first screen, "Title": the product's name, the seven lesson buttons
// ("Title/LessonButton0".."6"), Settings, Time Attack and Exit App, above the board, and the
// review and the progress as small buttons in the top corners, and mental arithmetic and the
// grade exams beside the lessons' heading.
TitleObjects BuildTitle(SceneObject& parent, const SceneContext& context);

}  // namespace zorvella
