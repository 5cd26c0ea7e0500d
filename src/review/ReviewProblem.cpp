#include "review/ReviewProblem.h"

#include "coach/ReviewDraw.h"
#include "platform/Scene.h"
#include "progress/LearnerProgress.h"

namespace zorvella {

std::string ReviewProblem::Create() {
  LearnerProgress* progress = LearnerProgress::Find(scene());
  if (progress == nullptr) throw std::logic_error("ReviewProblem: no LearnerProgress in the scene");
  const std::vector<int> open = progress->OpenLessons();
  const coach::TechniqueSet weakest = coach::ReviewDraw::Weakest(progress->Book().model(), open, progress->today());
  coach::ReviewDraw::Problem problem = coach::ReviewDraw::Draw(open, weakest);
  trained_ = problem.tags.Set() & weakest;
  return Show(std::move(problem.rows), RowLessonOf(problem.lesson));
}

}  // namespace zorvella
