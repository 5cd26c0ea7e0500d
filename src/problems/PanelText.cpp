/*
 * Writes problem text to a panel's labels through static helpers that keep no state. Label lookups
 * go through LabelOf, so an unset object or absent label skips that write without stopping the
 * other.
 */
#include "problems/PanelText.h"

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/TextLabel.h"

namespace zorvella {

TextLabel* PanelText::LabelOf(const SceneObject* object) {
  return object ? object->GetComponent<TextLabel>() : nullptr;
}

std::string PanelText::RowsText(const std::vector<LessonProblem::Number>& rows) {
  std::string text;
  for (const LessonProblem::Number& row : rows) {
    // The sign comes from std::to_string: values 7 and -2 give "7\n-2\n", with a break after the
    // last row too.
    text += std::to_string(row.value);
    text += '\n';
  }
  return text;
}

void PanelText::ShowProblem(SceneObject* problemText, SceneObject* answerText,
                            std::string_view rows) {
  if (TextLabel* label = LabelOf(problemText)) label->SetText(rows);
  if (TextLabel* label = LabelOf(answerText)) label->SetNumber(0);
}

void PanelText::ReportMissing(const Component& panel, bool present, std::string_view what) {
  if (present) return;
  if (Log* log = panel.services().log) {
    log->Warning(panel.gameObject().Path() + ": " + std::string(what) +
                 " is missing; the panel goes on without it");
  }
}

}  // namespace zorvella
