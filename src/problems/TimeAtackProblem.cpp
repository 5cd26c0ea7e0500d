/*
 * Draws a timed problem and keeps its answer, while the board looked up in Start is passed to the
 * read-out on each Update.
 */
#include "problems/TimeAtackProblem.h"

#include "abacus/Soroban.h"
#include "platform/Scene.h"
#include "problems/CreateProblem.h"
#include "problems/PanelText.h"

namespace zorvella {

void TimeAtackProblem::Start() {
  _soroban = scene().Find("Soroban");
  _sorobanScr = _soroban ? _soroban->GetComponent<Soroban>() : nullptr;
  readOut_.Bind(*this, _sorobanScr, ProblemText, AnswerText);
}

void TimeAtackProblem::Update(float) { readOut_.Follow(_sorobanScr); }

void TimeAtackProblem::Create(int digit) {
  rows_ = LessonProblem::CreateProblem::CreateTimeAtack(digit);
  // The last row's running total is the answer: 4, 3, -2, 1, 2 gives 8.
  ExpectedAnswerValue = rows_.back().sumValue;
  AnswerValue = 0;
  PanelText::ShowProblem(ProblemText, AnswerText, PanelText::RowsText(rows_));
}

}  // namespace zorvella
