// A time-attack run in the whole application: the cost of one frame step while the stopwatch
// counts (and its allocations), and how far the stopwatch drifts from the time that passed.
//
//   bench_timeattack --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "SteadyFrames.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Scene.h"
#include "scene/ApplicationScene.h"
#include "timeattack/TimeAtack.h"
#include "timeattack/Timer.h"

namespace zorvella {
namespace {

// The application with a run of three-digit problems under way, past its countdown.
void StartRun(HeadlessHost& host) {
  host.Step(30);
  host.Tap("Title/TimeAttackButton");
  host.Step(30);
  host.Tap("TimeAttackWindow/Menu/StartButton");
  host.Step();
  host.Tap("TimeAttackWindow/DigitSelect/Category2");
  host.Tap("TimeAttackWindow/DigitSelect/StartButton");
  host.Step(200);
}

Timer& Stopwatch(HeadlessHost& host) {
  return *host.Object("TimeAttackWindow/Run/Stopwatch").GetComponent<Timer>();
}

void BM_RunFrameStep(benchmark::State& state) {
  HeadlessHost host(BuildApplicationScene);
  StartRun(host);
  host.Step(60);
  StepSteadyFrames(state, host);
  state.counters["stopwatch_10ms"] = Stopwatch(host).GetTime();
}
BENCHMARK(BM_RunFrameStep)->Unit(benchmark::kMicrosecond);

// Sixty seconds of frames of `rate` Hz, each frame's length drawn around its nominal length by
// up to `jitter` of it; the stopwatch's reading against the sum of the frames that it counted.
void StopwatchError(benchmark::State& state, double rate, double jitter) {
  for (auto _ : state) {
    HeadlessHost host(BuildApplicationScene);
    StartRun(host);
    Timer& timer = Stopwatch(host);
    // From the frame that starts the watch on, every frame's time is counted.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> spread(-jitter, jitter);
    double elapsed = 0.0;
    timer.StartTimer();
    while (elapsed < 60.0) {
      const float dt = static_cast<float>((1.0 + spread(random)) / rate);
      host.Step(1, dt);
      elapsed += static_cast<double>(dt);
    }
    const double measured = timer.GetTime() / 100.0;
    state.counters["wall_s"] = elapsed;
    state.counters["stopwatch_s"] = measured;
    state.counters["error_ms"] = (measured - elapsed) * 1000.0;
  }
}
BENCHMARK_CAPTURE(StopwatchError, at60HzSteady, 60.0, 0.0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StopwatchError, at30HzUneven, 30.0, 0.6)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvella
