/*
 * Draws one number as both problem and expected answer, then builds its hint in the language
 * current at that moment. A later language change reaches the hint only with the next Create,
 * while the instruction is written once, in Start.
 */
#include "problems/ProblemLesson1.h"

#include "platform/Random.h"
#include "platform/TextLabel.h"
#include "problems/HintTexts.h"
#include "problems/PanelText.h"

namespace zorvella {

using LessonProblem::HintTexts;

void ProblemLesson1::Start() {
  setLocality();
  PanelText::ReportMissing(*this, PanelText::LabelOf(ProblemText) != nullptr, "ProblemText");
}

std::string ProblemLesson1::Create() {
  // The upper bound is exclusive, so 99 is the largest draw.
  ExpectedAnswerValue = Random::Range(11, 100);
  AnswerValue = 0;
  rowValues_.assign(1, ExpectedAnswerValue);
  if (TextLabel* label = PanelText::LabelOf(ProblemText)) label->SetNumber(ExpectedAnswerValue);
  _createHintMsg(ExpectedAnswerValue);
  return std::to_string(ExpectedAnswerValue);
}

std::string ProblemLesson1::GetHint() {
  if (_hint.empty()) return {};
  // The exclusive upper bound keeps the index inside the list; with one hint it is 0.
  return _hint[Random::Range(0, static_cast<int>(_hint.size()))];
}

void ProblemLesson1::_createHintMsg(int val) {
  if (IsJapaneseNow()) {
    _createHintMsgJ(val);
  } else {
    _createHintMsgE(val);
  }
}

void ProblemLesson1::_createHintMsgJ(int val) {
  _hint.clear();
  _hint.push_back(HintTexts::NumberHint(val, true));
}

void ProblemLesson1::_createHintMsgE(int val) {
  _hint.clear();
  _hint.push_back(HintTexts::NumberHint(val, false));
}

void ProblemLesson1::setLocality() { WriteEnglishInstruction("Input a \nnumber below"); }

}  // namespace zorvella
