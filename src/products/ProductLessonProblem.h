#pragma once

#include <string>

#include "coach/ProductPlan.h"
#include "problems/ProblemPanel.h"
#include "problems/ProductLesson.h"

namespace zorvella {

// The problem of a multiplication or division lesson: one drawn from the lesson's rule, shown
// as "23 × 4" or "84 ÷ 4", worked on the board as its plan says, and answered by what the board
// shows at the unit point. Its hints are the plan's steps in turn, starting again from the first
// after the last.
class ProductLessonProblem : public ProblemPanel {
 public:
  std::string Create() override;
  std::string GetHint() override;
  const coach::ProductPlan* ProductPlanOf() const override;
  int32_t AnswerOnBoard(int32_t board) const override { return plan_.ReadAnswer(board); }

  void Start() override;

  // Shows `problem`, which the lesson must admit, and returns its text.
  std::string Show(const LessonProblem::ProductProblem& problem);
  const LessonProblem::ProductLessonRule& rule() const { return rule_; }

 protected:
  explicit ProductLessonProblem(const LessonProblem::ProductLessonRule& rule) : rule_(rule) {}

 private:
  const LessonProblem::ProductLessonRule& rule_;
  coach::ProductPlan plan_;
  bool planned_ = false;
  size_t hintIndex_ = 0;
};

// The lesson's rule by its number; throws std::out_of_range for a lesson of no rule.
const LessonProblem::ProductLessonRule& ProductRuleOf(int lesson);

// One type per lesson, so a panel's lesson can be asked for by type.
template <int Lesson>
class ProductProblemLesson final : public ProductLessonProblem {
 public:
  ProductProblemLesson() : ProductLessonProblem(ProductRuleOf(Lesson)) {}
};

}  // namespace zorvella
