#pragma once

#include <string>
#include <vector>

#include "problems/AnswerReadOut.h"
#include "problems/Number.h"
#include "problems/ProblemPanel.h"

namespace zorvella {

class Soroban;

// What sets one lesson of rows apart: the generator its problems come from and its hints.
struct RowLesson {
  std::vector<LessonProblem::Number> (*generate)();
  void (*appendHints)(const std::vector<LessonProblem::Number>& rows, bool japanese,
                      std::vector<std::string>& hints);
};

// The table entry of lessons 2 to 7; throws std::out_of_range for any other lesson.
const RowLesson& RowLessonOf(int lesson);

// The problem of lessons 2 to 7: a column of rows from the lesson's generator, shown one per
// line, with the board's value shown as the current answer while the panel is interactable,
// and hints handed out in turn, starting again from the first after the last.
class RowLessonProblem : public ProblemPanel {
 public:
  SceneObject* AnswerText = nullptr;  // set in the scene: the label of the current answer

  // A new problem from the lesson's generator.
  std::string Create() override;
  std::string GetHint() override;

  void Start() override;
  void Update(float dt) override;

 protected:
  explicit RowLessonProblem(const RowLesson& lesson) : lesson_(&lesson) {}
  // Shows `rows` as the problem, with the hints of `lesson`, and returns the problem text.
  std::string Show(std::vector<LessonProblem::Number> rows, const RowLesson& lesson);
  // Shows `text` on one line as a problem of no rows, entered on the board as `rowValues`, with
  // `hints`, and returns the text.
  std::string ShowWorked(std::string text, std::vector<int32_t> rowValues, int32_t expected,
                         std::vector<std::string> hints);

 private:
  void _createHintMsg(const std::vector<LessonProblem::Number>& rows);
  void _createHintMsgJ(const std::vector<LessonProblem::Number>& rows);
  void _createHintMsgE(const std::vector<LessonProblem::Number>& rows);
  void setLocality();

  const RowLesson* lesson_;        // whose hints the problem on the panel has
  SceneObject* Soroban = nullptr;  // the board, found by name when the panel starts
  int32_t _hintindex = 0;
  const zorvella::Soroban* board_ = nullptr;  // the board's behaviour, looked up once
  AnswerReadOut readOut_;
};

// One type per lesson, so a panel's lesson can be asked for by type.
template <int Lesson>
class RowProblemLesson final : public RowLessonProblem {
  static_assert(Lesson >= 2 && Lesson <= 7, "lessons of rows are 2 to 7");

 public:
  RowProblemLesson() : RowLessonProblem(RowLessonOf(Lesson)) {}
};

}  // namespace zorvella
