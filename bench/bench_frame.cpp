// One frame step and its draw list over the demo scene (about a thousand objects: fading
// windows, labels rewriting numbers, filling marks, caption buttons, a held slider), as the
// desktop host runs it every display refresh.

#include <benchmark/benchmark.h>

#include "hosts/headless/AllocationCounter.h"
#include "hosts/headless/DemoScene.h"
#include "hosts/headless/HeadlessHost.h"

namespace zorvella {
namespace {

void BM_FrameStep(benchmark::State& state) {
  HeadlessHost host([](Scene& scene) { BuildDemoScene(scene); });
  host.TouchDown(0, {100, 80});
  host.Step(60);
  float x = 100.0f;
  const long long before = AllocationCount();
  for (auto _ : state) {
    x = x > 600.0f ? 100.0f : x + 5.0f;
    host.TouchMove(0, {x, 80});
    host.Step();
    benchmark::DoNotOptimize(host.drawList().commands().data());
  }
  // Read before the counters are written: adding an entry to them allocates.
  const long long allocations = AllocationCount() - before;
  state.counters["objects"] = DemoSceneObjectCount({});
  state.counters["commands"] = static_cast<double>(host.drawList().commands().size());
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) /
                                                      static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvella
