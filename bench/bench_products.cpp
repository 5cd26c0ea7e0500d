// Working a multiplication or a division: planning every admitted problem of the multiplication
// and division lessons and laying the coach's path (what a practice does when a problem comes up),
// and following the board one move at a time along the path (what the coach does on each frame
// the board changes), with the allocations of following counted.

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "coach/BoardDigits.h"
#include "coach/ProblemPath.h"
#include "coach/ProductPlan.h"
#include "hosts/headless/AllocationCounter.h"
#include "problems/ProductLesson.h"

namespace zorvella {
namespace {

using LessonProblem::ProductProblem;

const std::vector<ProductProblem>& AllProblems() {
  static const std::vector<ProductProblem> problems = [] {
    std::vector<ProductProblem> all;
    for (const LessonProblem::ProductLessonRule& rule : LessonProblem::ProductLessons()) {
      rule.ForEachAdmitted([&all](const ProductProblem& problem) { all.push_back(problem); });
    }
    return all;
  }();
  return problems;
}

// One problem planned and its path laid, over every admitted problem: the mean per problem.
void BM_PlanAndLayEveryProblem(benchmark::State& state) {
  const std::vector<ProductProblem>& problems = AllProblems();
  coach::ProductPlan plan;
  coach::ProblemPath path;
  std::array<int32_t, coach::ProblemPath::kMaxRows> rows{};
  for (auto _ : state) {
    for (const ProductProblem& problem : problems) {
      coach::ProductPlanner::Plan(problem, plan);
      const int count = plan.Rows(rows);
      benchmark::DoNotOptimize(path.Lay({rows.data(), static_cast<size_t>(count)}));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(problems.size()));
  state.counters["problems"] = static_cast<double>(problems.size());
}
BENCHMARK(BM_PlanAndLayEveryProblem)->Unit(benchmark::kMillisecond);

// The planner alone, over every admitted problem.
void BM_PlanEveryProblem(benchmark::State& state) {
  const std::vector<ProductProblem>& problems = AllProblems();
  coach::ProductPlan plan;
  for (auto _ : state) {
    for (const ProductProblem& problem : problems) {
      benchmark::DoNotOptimize(coach::ProductPlanner::Plan(problem, plan));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(problems.size()));
}
BENCHMARK(BM_PlanEveryProblem)->Unit(benchmark::kMillisecond);

// The coach following a learner who makes only the lit moves through the longest problems (a
// three-digit quotient: seven rows): one Follow per move, and the allocations of following.
void BM_FollowLitMoves(benchmark::State& state) {
  const ProductProblem problem{LessonProblem::Operation::Divide, 8991, 9};
  coach::ProductPlan plan;
  coach::ProductPlanner::Plan(problem, plan);
  std::array<int32_t, coach::ProblemPath::kMaxRows> rows{};
  coach::ProblemPath path;
  path.Lay({rows.data(), static_cast<size_t>(plan.Rows(rows))});
  int64_t follows = 0;
  const long long before = AllocationCount();
  for (auto _ : state) {
    coach::BoardDigits board;
    for (;;) {
      const coach::CoachCue& cue = path.Follow(static_cast<int32_t>(board.Value()));
      ++follows;
      if (cue.kind != coach::CoachCue::Kind::Move) break;
      board.Move(cue.moves[0]);
    }
    benchmark::DoNotOptimize(board);
  }
  const long long allocations = AllocationCount() - before;
  state.SetItemsProcessed(follows);
  state.counters["follows"] =
      static_cast<double>(follows) / static_cast<double>(state.iterations());
  state.counters["allocs"] = static_cast<double>(allocations);
}
BENCHMARK(BM_FollowLitMoves);

}  // namespace
}  // namespace zorvella
