// Time per accepted problem of each fixed generator and the attempts it takes.
//
// Each iteration draws one accepted problem; the counters give the median and the worst time of
// a single problem (timed one by one, since the attempt count varies a lot from draw to draw)
// and the mean number of attempts and row draws per problem.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/Random.h"
#include "problems/GenerationRule.h"
#include "problems/ProblemRules.h"

namespace zorvella::LessonProblem {
namespace {

void DrawProblems(benchmark::State& state, const GenerationRule& rule) {
  Random::InitState(1);
  GenerationStats stats;
  std::vector<double> micros;
  micros.reserve(1 << 20);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<Number> problem = rule.Generate(&stats);
    const auto stop = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(problem.data());
    if (micros.size() < micros.capacity()) {
      micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
  }
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  const double problems = static_cast<double>(state.iterations());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["worst_us"] = micros.back();
  state.counters["attempts"] = static_cast<double>(stats.attempts) / problems;
  state.counters["row_draws"] = static_cast<double>(stats.rowDraws) / problems;
}

BENCHMARK_CAPTURE(DrawProblems, CreateLesson2, ProblemRules::Lesson2());
BENCHMARK_CAPTURE(DrawProblems, CreateLesson3, ProblemRules::Lesson3());
BENCHMARK_CAPTURE(DrawProblems, CreateLesson4, ProblemRules::Lesson4());
BENCHMARK_CAPTURE(DrawProblems, CreateLesson5, ProblemRules::Lesson5());
BENCHMARK_CAPTURE(DrawProblems, CreateLesson6, ProblemRules::Lesson6());
BENCHMARK_CAPTURE(DrawProblems, CreateLesson7, ProblemRules::Lesson7());
BENCHMARK_CAPTURE(DrawProblems, CreateTimeAtack_1, ProblemRules::TimeAtack(1));
BENCHMARK_CAPTURE(DrawProblems, CreateTimeAtack_2, ProblemRules::TimeAtack(2));
BENCHMARK_CAPTURE(DrawProblems, CreateTimeAtack_3, ProblemRules::TimeAtack(3));

}  // namespace
}  // namespace zorvella::LessonProblem
