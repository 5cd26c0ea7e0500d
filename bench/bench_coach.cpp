// Planning one row from the board it is entered on, over every row of every problem the lesson
// generators of lessons 2 to 6 admit, and every two-digit row on every total lesson 7 reaches:
// the median and the slowest row, and the whole set timed together.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "coach/MovePlanner.h"
#include "problems/ProblemRules.h"

namespace zorvella {
namespace {

using LessonProblem::GenerationRule;
using LessonProblem::Number;
using LessonProblem::ProblemRules;
using Row = std::pair<int32_t, int32_t>;  // the board, the row

// Every (board, row) the admitted problems of `rule` enter.
void AdmittedRows(const GenerationRule& rule, std::vector<Row>& rows) {
  rule.ForEachAdmitted([&rows](const std::vector<Number>& problem) {
    int32_t board = 0;
    for (const Number& row : problem) {
      rows.push_back({board, row.value});
      board = row.sumValue;
    }
  });
}

const std::vector<Row>& AllRows() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> all;
    for (const GenerationRule& rule :
         {ProblemRules::Lesson2(), ProblemRules::Lesson3(), ProblemRules::Lesson4(),
          ProblemRules::Lesson5(), ProblemRules::Lesson6()}) {
      AdmittedRows(rule, all);
    }
    for (int32_t total = 0; total <= 495; ++total) {
      for (int32_t m = 10; m <= 99; ++m) {
        all.push_back({total, m});
        if (total >= m) all.push_back({total, -m});
      }
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
  }();
  return rows;
}

// Each row planned alone, timed with the steady clock over many repeats and its fastest pass
// kept (a pass the system interrupted says nothing of the planner): the median row's time per
// plan, and the slowest row's.
void BM_PlanOneRow(benchmark::State& state) {
  const std::vector<Row>& rows = AllRows();
  constexpr int kRepeats = 64;
  std::vector<double> perRow(rows.size(), 1e300);
  coach::RowPlan plan;
  for (auto _ : state) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      for (int r = 0; r < kRepeats; ++r) {
        benchmark::DoNotOptimize(coach::MovePlanner::PlanRow(rows[i].first, rows[i].second, plan));
        benchmark::ClobberMemory();
      }
      const std::chrono::duration<double, std::nano> took =
          std::chrono::steady_clock::now() - start;
      perRow[i] = std::min(perRow[i], took.count() / kRepeats);
    }
  }
  std::vector<double> sorted = perRow;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2),
                   sorted.end());
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["median_ns"] = sorted[sorted.size() / 2];
  state.counters["worst_ns"] = *std::max_element(perRow.begin(), perRow.end());
}
BENCHMARK(BM_PlanOneRow)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole set planned back to back: the mean time of one plan.
void BM_PlanEveryRow(benchmark::State& state) {
  const std::vector<Row>& rows = AllRows();
  coach::RowPlan plan;
  for (auto _ : state) {
    for (const Row& row : rows) {
      benchmark::DoNotOptimize(coach::MovePlanner::PlanRow(row.first, row.second, plan));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows.size()));
}
BENCHMARK(BM_PlanEveryRow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvella
