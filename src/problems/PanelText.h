#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "problems/Number.h"

namespace zorvella {

class Component;
class SceneObject;
class TextLabel;

// The texts of a problem panel: its labels, the rows of a problem, and what it reports missing.
class PanelText {
 public:
  // The text label on `object`; null when the object or its label is missing.
  static TextLabel* LabelOf(const SceneObject* object);

  // Each row's value ("-" before a subtracted one) followed by a line break.
  static std::string RowsText(const std::vector<LessonProblem::Number>& rows);
  // Puts a new problem on the panel: the rows on problemText, "0" on answerText.
  static void ShowProblem(SceneObject* problemText, SceneObject* answerText, std::string_view rows);

  // Logs a warning naming `what` on the panel when `present` is false.
  static void ReportMissing(const Component& panel, bool present, std::string_view what);
};

}  // namespace zorvella
