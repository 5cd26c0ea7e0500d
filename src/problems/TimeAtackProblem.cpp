#include "problems/TimeAtackProblem.h"

#include "abacus/Soroban.h"
#include "platform/FadeGroup.h"
#include "platform/Scene.h"
#include "problems/CreateProblem.h"
#include "problems/PanelText.h"

namespace zorvella {

void TimeAtackProblem::Start() {
  _soroban = scene().Find("Soroban");
  _sorobanScr = _soroban ? _soroban->GetComponent<Soroban>() : nullptr;
  group_ = GetComponent<FadeGroup>();
  answerLabel_ = PanelText::LabelOf(AnswerText);
  PanelText::ReportMissing(*this, _sorobanScr != nullptr, "the board \"Soroban\"");
  PanelText::ReportMissing(*this, PanelText::LabelOf(ProblemText) != nullptr, "ProblemText");
  PanelText::ReportMissing(*this, answerLabel_ != nullptr, "AnswerText");
}

void TimeAtackProblem::Update(float) { PanelText::FollowBoard(group_, answerLabel_, _sorobanScr); }

void TimeAtackProblem::Create(int digit) {
  const std::vector<LessonProblem::Number> rows =
      LessonProblem::CreateProblem::CreateTimeAtack(digit);
  ExpectedAnswerValue = rows.back().sumValue;
  AnswerValue = 0;
  PanelText::ShowProblem(ProblemText, AnswerText, PanelText::RowsText(rows));
}

}  // namespace zorvella
