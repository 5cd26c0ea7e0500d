#include "review/ReviewProblem.h"

#include <algorithm>
#include <array>

#include "coach/ProductPhrases.h"
#include "coach/ReviewDraw.h"
#include "platform/Scene.h"
#include "progress/LearnerProgress.h"

namespace zorvella {

std::string ReviewProblem::Create() {
  LearnerProgress* progress = LearnerProgress::Find(scene());
  if (progress == nullptr) throw std::logic_error("ReviewProblem: no LearnerProgress in the scene");
  std::vector<int> taught = progress->TaughtLessons();
  // The review opens once lesson 2 is passed, so its explanation has been read; a store that
  // says otherwise still gets lesson 2's problems rather than none.
  if (std::none_of(taught.begin(), taught.end(), [](int lesson) { return lesson >= 2; }))
    taught.push_back(2);
  const coach::TechniqueSet weakest =
      coach::ReviewDraw::Weakest(progress->Book().model(), taught, progress->today());
  coach::ReviewDraw::Problem problem = coach::ReviewDraw::Draw(taught, weakest);
  trained_ = problem.tags.Set() & weakest;
  product_ = problem.product.has_value();
  if (!product_) return Show(std::move(problem.rows), RowLessonOf(problem.lesson));
  plan_ = problem.plan;
  std::array<int32_t, coach::ProblemPath::kMaxRows> rows{};
  return ShowWorked(problem.product->Text(), {rows.begin(), rows.begin() + plan_.Rows(rows)},
                    problem.product->Answer(),
                    coach::ProductPhrases::Hints(plan_, IsJapaneseNow()));
}

}  // namespace zorvella
