/*
 * Runs the panel of a multiplication or division lesson. Create draws until the planner accepts a
 * problem, then Show plans it once more and derives the answer, rows and hints. The plan is shared
 * state: hints, rows and the reading of the board all come from the one last made.
 */
#include "products/ProductLessonProblem.h"

#include <array>
#include <stdexcept>

#include "coach/ProductPhrases.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/TextLabel.h"
#include "problems/PanelText.h"

namespace zorvella {
namespace {

using LessonProblem::ProductProblem;

// Enough draws that a rule whose problems all plan never runs out; the planner's proof over
// every admitted problem says none fails.
constexpr int kMostDraws = 100;

}  // namespace

const LessonProblem::ProductLessonRule& ProductRuleOf(int lesson) {
  const LessonProblem::ProductLessonRule* rule = LessonProblem::ProductLessonOf(lesson);
  if (rule == nullptr) {
    throw std::out_of_range("lesson " + std::to_string(lesson) +
                            " is no multiplication or division lesson");
  }
  return *rule;
}

void ProductLessonProblem::Start() { WriteEnglishInstruction("Work it out on the abacus."); }

// Null before the first problem is shown, and again whenever the last one shown could not be
// planned.
const coach::ProductPlan* ProductLessonProblem::ProductPlanOf() const {
  return planned_ ? &plan_ : nullptr;
}

std::string ProductLessonProblem::Create() {
  ProductProblem problem = rule_.Draw();
  // At most 100 problems are drawn; the hundredth leaves the loop unplanned and is judged in Show.
  for (int draw = 1; draw < kMostDraws && !coach::ProductPlanner::Plan(problem, plan_); ++draw) {
    problem = rule_.Draw();
  }
  return Show(problem);
}

std::string ProductLessonProblem::Show(const ProductProblem& problem) {
  // Show can be called without Create, so it makes its own plan.
  planned_ = coach::ProductPlanner::Plan(problem, plan_);
  if (!planned_) {
    services().log->Error("product problem " + problem.Text() + " cannot be worked");
  }
  ExpectedAnswerValue = problem.Answer();
  AnswerValue = 0;
  hintIndex_ = 0;
  std::array<int32_t, coach::ProblemPath::kMaxRows> rows{};
  // The array has room for the longest path; the count returned by Rows decides how many leading
  // entries are copied.
  rowValues_.assign(rows.begin(), rows.begin() + plan_.Rows(rows));
  _hint = coach::ProductPhrases::Hints(plan_, IsJapaneseNow());
  std::string text = problem.Text();
  if (TextLabel* label = PanelText::LabelOf(ProblemText)) label->SetText(text);
  return text;
}

std::string ProductLessonProblem::GetHint() {
  if (_hint.empty()) return {};
  std::string hint = _hint[hintIndex_];
  hintIndex_ = (hintIndex_ + 1) % _hint.size();
  return hint;
}

}  // namespace zorvella
