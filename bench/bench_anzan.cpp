// Flash anzan in the whole application: the cost of a frame step while numbers flash (and its
// allocations), and how long a run of 10段 (15 numbers of 3 digits in 3 s) lasts on displays of
// several rates, steady or with uneven frames, against its time.
//
//   bench_anzan --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "SteadyFrames.h"
#include "anzan/AnzanFlashWindow.h"
#include "core/ApplicationData.h"
#include "hosts/headless/AllocationCounter.h"
#include "hosts/headless/HeadlessHost.h"
#include "problems/AnzanLadder.h"
#include "problems/FlashSchedule.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

constexpr int kTopLevel = kAnzanLevelCount - 1;

AnzanFlashWindow& Flash(HeadlessHost& host) {
  return *host.Object("AnzanFlash").GetComponent<AnzanFlashWindow>();
}

// A practice of 10段 at three times its time, past its count-in, so each iteration's step
// flashes.
void StartRun(HeadlessHost& host, float dt) {
  Flash(host).StartPractice(kTopLevel, 300);
  while (Flash(host).phase() != AnzanFlashWindow::Phase::Flashing) host.Step(1, dt);
}

void BM_FlashFrameStep(benchmark::State& state) {
  HeadlessHost host(BuildApplicationScene);
  host.Step(30);
  StartRun(host, 1.0f / 60.0f);
  long long allocations = 0;
  for (auto _ : state) {
    if (Flash(host).phase() != AnzanFlashWindow::Phase::Flashing) {
      state.PauseTiming();
      StartRun(host, 1.0f / 60.0f);
      state.ResumeTiming();
    }
    const long long before = AllocationCount();
    host.Step();
    allocations += AllocationCount() - before;
    benchmark::DoNotOptimize(host.drawList().commands().data());
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) /
                                                      static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FlashFrameStep)->Unit(benchmark::kMicrosecond);

// One run of 10段 on a display of `rate` Hz whose frames last their nominal length times
// 1 ± `jitter`: the run's length in wall time (the frames it flashed, summed), its error, and
// the rate the count-in found.
void RunLength(benchmark::State& state, double rate, double jitter) {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> spread(1.0 - jitter, 1.0 + jitter);
  double seconds = 0.0;
  int found = 0;
  for (auto _ : state) {
    HeadlessHost host(BuildApplicationScene);
    host.Step(30);
    Flash(host).StartTest(kTopLevel);
    seconds = 0.0;
    for (;;) {
      const float dt = static_cast<float>(spread(random) / rate);
      const bool flashing = Flash(host).phase() == AnzanFlashWindow::Phase::Flashing;
      host.Step(1, dt);
      if (flashing) seconds += dt;
      if (Flash(host).phase() == AnzanFlashWindow::Phase::Answering) break;
    }
    found = Flash(host).lastRun().framesPerSecond;
  }
  const double wanted = AnzanLevels()[kTopLevel].milliseconds / 1000.0;
  state.counters["run_ms"] = seconds * 1000.0;
  state.counters["error_ms"] = (seconds - wanted) * 1000.0;
  state.counters["rate_found"] = found;
}
BENCHMARK_CAPTURE(RunLength, steady_60Hz, 60.0, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLength, uneven_60Hz, 60.0, 0.2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLength, steady_30Hz, 30.0, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunLength, steady_144Hz, 144.0, 0.0)->Unit(benchmark::kMillisecond);

// Laying out a run: done once per problem, never per frame.
void BM_Schedule(benchmark::State& state) {
  int sum = 0;
  for (auto _ : state) {
    const FlashSchedule schedule(15, 1500, 60);
    for (int frame = 0; frame < schedule.totalFrames(); ++frame) sum += schedule.NumberAt(frame);
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_Schedule);

}  // namespace
}  // namespace zorvella
