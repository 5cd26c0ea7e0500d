#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "problems/Number.h"

namespace zorvella {

namespace coach {
struct ProductPlan;
}

// A lesson's problem on a practice or test panel: it makes a problem, keeps the expected
// answer, takes the user's answer and offers hints written for the lesson's technique.
// Windows drive every lesson through this one interface.
class ProblemPanel : public Component {
 public:
  SceneObject* ProblemText = nullptr;  // set in the scene: the label showing the problem
  SceneObject* TitleText = nullptr;    // set in the scene: the label of the instruction
  int32_t ExpectedAnswerValue = 0;
  int32_t AnswerValue = 0;

  // Makes a new problem, shows it, sets the answer back to 0, builds the hints in the language
  // of this moment, and returns the problem text.
  virtual std::string Create() = 0;
  void SetAnswer(int val) { AnswerValue = val; }
  bool GetResult() const { return ExpectedAnswerValue == AnswerValue; }
  // One hint of the current problem; empty before the first problem.
  virtual std::string GetHint() = 0;
  // The problem's rows as they are entered on the board, row 0 first (a number to set is one
  // row); empty before the first problem. The coach plans its moves from them.
  const std::vector<int32_t>& RowValues() const { return rowValues_; }
  // The rows of the problem on the panel, for what they take of the learner; none for a
  // number to set on the board.
  const std::vector<LessonProblem::Number>& ProblemRows() const { return rows_; }
  // The plan of a multiplication or a division worked on the board; none for any other problem.
  virtual const coach::ProductPlan* ProductPlanOf() const { return nullptr; }
  // The answer that a board of value `board` gives: its value, or what it shows at the unit
  // point of a multiplication or a division.
  virtual int32_t AnswerOnBoard(int32_t board) const { return board; }

 protected:
  // Whether texts are Japanese now. A scene without a LocalityController reads as English,
  // which is logged once.
  bool IsJapaneseNow();
  // Overwrites the scene's Japanese instruction with `english` when texts are English.
  void WriteEnglishInstruction(std::string_view english);

  std::vector<std::string> _hint;
  std::vector<int32_t> rowValues_;
  std::vector<LessonProblem::Number> rows_;

 private:
  bool localityMissingLogged_ = false;
};

}  // namespace zorvella
