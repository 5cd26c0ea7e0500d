/*
 * Runs the panel of lessons 2 to 7 from a table pairing each lesson's generator with its hint
 * writer. Create generates rows and hands them to Show, which resets the answer and builds the
 * text and hints; ShowWorked fills the same state from values made elsewhere. Start must find the
 * board and bind the read-out before Update follows it.
 */
#include "problems/RowLessonProblem.h"

#include <array>
#include <stdexcept>

#include "abacus/Soroban.h"
#include "platform/Scene.h"
#include "problems/CreateProblem.h"
#include "problems/HintTexts.h"
#include "problems/PanelText.h"

namespace zorvella {
namespace {

using LessonProblem::CreateProblem;
using LessonProblem::HintTexts;
using Rows = std::vector<LessonProblem::Number>;
using Hints = std::vector<std::string>;

// Fixes the kind of friend so that the function fits the plain pointer RowLesson::appendHints.
void FiveFriendHints(const Rows& rows, bool japanese, Hints& hints) {
  HintTexts::AppendFriendHints(rows, HintTexts::Friend::Five, japanese, hints);
}

void TenFriendHints(const Rows& rows, bool japanese, Hints& hints) {
  HintTexts::AppendFriendHints(rows, HintTexts::Friend::Ten, japanese, hints);
}

// Lesson 2 is index 0 and lesson 7 index 5, so the table must stay in lesson order without gaps.
constexpr int kFirstRowLesson = 2;
const std::array<RowLesson, 6> kRowLessons = {{
    {CreateProblem::CreateLesson2, HintTexts::AppendBeadHints},
    {CreateProblem::CreateLesson3, FiveFriendHints},
    {CreateProblem::CreateLesson4, FiveFriendHints},
    {CreateProblem::CreateLesson5, TenFriendHints},
    {CreateProblem::CreateLesson6, TenFriendHints},
    {CreateProblem::CreateLesson7, HintTexts::AppendNextColumnHints},
}};

}  // namespace

const RowLesson& RowLessonOf(int lesson) {
  const int index = lesson - kFirstRowLesson;
  if (index < 0 || index >= static_cast<int>(kRowLessons.size())) {
    throw std::out_of_range("RowLessonOf: lessons of rows are 2 to 7");
  }
  return kRowLessons[index];
}

void RowLessonProblem::Start() {
  setLocality();
  Soroban = scene().Find("Soroban");
  // The member named Soroban hides the class here, hence the qualified type. Without the scene
  // object the board stays null.
  board_ = Soroban ? Soroban->GetComponent<zorvella::Soroban>() : nullptr;
  readOut_.Bind(*this, board_, ProblemText, AnswerText);
}

void RowLessonProblem::Update(float) { readOut_.Follow(board_); }

std::string RowLessonProblem::Create() { return Show(lesson_->generate(), *lesson_); }

std::string RowLessonProblem::Show(Rows rows, const RowLesson& lesson) {
  // Only the address is kept, so the entry must outlive the panel, as those of kRowLessons do. It
  // is set before the hints are built because _createHintMsg reads it.
  lesson_ = &lesson;
  rows_ = std::move(rows);
  _hintindex = 0;
  // The last row's running total is the answer, so `rows` must hold at least one row.
  ExpectedAnswerValue = rows_.back().sumValue;
  AnswerValue = 0;
  rowValues_.clear();
  for (const LessonProblem::Number& row : rows_) rowValues_.push_back(row.value);
  std::string text = PanelText::RowsText(rows_);
  PanelText::ShowProblem(ProblemText, AnswerText, text);
  _createHintMsg(rows_);
  return text;
}

std::string RowLessonProblem::ShowWorked(std::string text, std::vector<int32_t> rowValues,
                                         int32_t expected, std::vector<std::string> hints) {
  // Drops the rows of an earlier problem, since this one is described by its row values alone.
  rows_.clear();
  rowValues_ = std::move(rowValues);
  _hintindex = 0;
  ExpectedAnswerValue = expected;
  AnswerValue = 0;
  _hint = std::move(hints);
  PanelText::ShowProblem(ProblemText, AnswerText, text);
  return text;
}

std::string RowLessonProblem::GetHint() {
  if (_hint.empty()) return {};
  std::string hint = _hint[_hintindex];
  // Three hints are given as 0, 1, 2, 0. Both Show and ShowWorked reset the index, so it stays in
  // range when a shorter list replaces the old one; the check for an empty list also prevents a
  // modulo by zero.
  _hintindex = (_hintindex + 1) % static_cast<int32_t>(_hint.size());
  return hint;
}

void RowLessonProblem::_createHintMsg(const Rows& rows) {
  _hint.clear();
  // The language is read when the hints are built, so a later switch reaches them only with the
  // next problem shown.
  if (IsJapaneseNow()) {
    _createHintMsgJ(rows);
  } else {
    _createHintMsgE(rows);
  }
}

void RowLessonProblem::_createHintMsgJ(const Rows& rows) {
  lesson_->appendHints(rows, true, _hint);
}

void RowLessonProblem::_createHintMsgE(const Rows& rows) {
  lesson_->appendHints(rows, false, _hint);
}

void RowLessonProblem::setLocality() {
  WriteEnglishInstruction("Calculate the following problem.");
}

}  // namespace zorvella
