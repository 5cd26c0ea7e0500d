#pragma once

namespace zorvella {

class LabelButton;
class ProgressWindow;
class SceneObject;

// What the rest of the scene binds to the progress window.
struct ProgressObjects {
  ProgressWindow* window = nullptr;
  LabelButton* backButton = nullptr;
  LabelButton* examsButton = nullptr;  // the exams page's way to sit a paper
};

// The learner's progress, "Progress": its three pages (calendar, techniques, times), their tabs,
// Back, and the button that writes and opens the parent's page.
ProgressObjects BuildProgress(SceneObject& parent);

}  // namespace zorvella
