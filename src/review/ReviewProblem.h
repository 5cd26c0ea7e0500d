#pragma once

#include <string>

#include "coach/Technique.h"
#include "problems/RowLessonProblem.h"

namespace zorvella {

// A problem of the review: drawn from the generator of a lesson whose explanation was read, so
// that it exercises one of the techniques the learner knows least, with that lesson's hints.
class ReviewProblem final : public RowLessonProblem {
 public:
  ReviewProblem() : RowLessonProblem(RowLessonOf(2)) {}

  std::string Create() override;
  // The least known techniques that the problem on the panel exercises.
  const coach::TechniqueSet& Trained() const { return trained_; }

 private:
  coach::TechniqueSet trained_;
};

}  // namespace zorvella
