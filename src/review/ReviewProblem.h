#pragma once

#include <string>

#include "coach/ProductPlan.h"
#include "coach/Technique.h"
#include "problems/RowLessonProblem.h"

namespace zorvella {

// A problem of the review: drawn from the generator of a lesson whose explanation was read, so
// that it exercises one of the techniques the learner knows least, with that lesson's hints. A
// multiplication or a division stands on one line and is worked by its plan.
class ReviewProblem final : public RowLessonProblem {
 public:
  ReviewProblem() : RowLessonProblem(RowLessonOf(2)) {}

  std::string Create() override;
  // The least known techniques that the problem on the panel exercises.
  const coach::TechniqueSet& Trained() const { return trained_; }
  const coach::ProductPlan* ProductPlanOf() const override { return product_ ? &plan_ : nullptr; }
  int32_t AnswerOnBoard(int32_t board) const override {
    return product_ ? plan_.ReadAnswer(board) : board;
  }

 private:
  coach::TechniqueSet trained_;
  bool product_ = false;
  coach::ProductPlan plan_;
};

}  // namespace zorvella
