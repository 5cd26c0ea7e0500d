/*
 * Shows a board's value on a panel's answer label. Bind must run first, because it fills the
 * pointers that Follow reads; until then Follow does nothing.
 */
#include "problems/AnswerReadOut.h"

#include "abacus/Soroban.h"
#include "platform/FadeGroup.h"
#include "platform/TextLabel.h"
#include "problems/PanelText.h"

namespace zorvella {

void AnswerReadOut::Bind(const Component& panel, const Soroban* board,
                         const SceneObject* problemText, const SceneObject* answerText) {
  group_ = panel.GetComponent<FadeGroup>();
  label_ = PanelText::LabelOf(answerText);
  PanelText::ReportMissing(panel, board != nullptr, "the board \"Soroban\"");
  // The problem label is looked up only for the warning; unlike the answer label, it is not kept.
  PanelText::ReportMissing(panel, PanelText::LabelOf(problemText) != nullptr, "ProblemText");
  PanelText::ReportMissing(panel, label_ != nullptr, "AnswerText");
}

void AnswerReadOut::Follow(const Soroban* board) const {
  if (!label_ || !board) return;
  if (group_ && !group_->interactable) return;
  label_->SetNumber(board->ValueAtUnitRod());
}

}  // namespace zorvella
