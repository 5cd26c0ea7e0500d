#pragma once

namespace zorvella {

class LabelButton;
class LessonMenu;
class LessonPages;
class LessonWindow;
class SceneObject;
struct SceneContext;

// What the rest of the scene binds to a lesson's window.
struct LessonObjects {
  LessonWindow* window = nullptr;
  LessonMenu* menu = nullptr;
  LabelButton* practiceButton = nullptr;
  LabelButton* testButton = nullptr;
  LabelButton* backButton = nullptr;
};

// The window of lesson `lesson` (0 to 6), "Lesson<n>" with n from 1: its menu with the
// progress marks and the buttons for the explanation, the practice and the test, and its
// Japanese and English explanation pages.
LessonObjects BuildLesson(SceneObject& parent, const SceneContext& context, int lesson);

}  // namespace zorvella
