#pragma once

namespace zorvella {

class ExamMenuWindow;
class LabelButton;
class SceneObject;
struct SceneContext;

// What the rest of the scene binds to the mock grade exams.
struct ExamObjects {
  ExamMenuWindow* menu = nullptr;
  LabelButton* backButton = nullptr;  // the menu's way back to the title
};

// The title's way in: "けんてい" under the progress's corner, shown once lesson 2 is passed.
LabelButton& BuildExamTitleEntry(SceneObject& title);

// The menu "ExamMenu" and the sitting "ExamSitting" over the space above the board: the papers
// offered, the chosen one's detail, ready mark and latest sittings; the problem with the clock,
// the sections and the number pad; the marks and the problems missed with their replay.
ExamObjects BuildExams(SceneObject& parent, const SceneContext& context);

}  // namespace zorvella
