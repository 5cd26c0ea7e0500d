// One frame step and its draw list over the demo scene (about a thousand objects: fading
// windows, labels rewriting numbers, filling marks, caption buttons, a held slider), as the
// desktop host runs it every display refresh.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "hosts/headless/DemoScene.h"
#include "hosts/headless/HeadlessHost.h"

namespace {
long long allocationCount = 0;
}  // namespace

// Counted so the benchmark can report allocations per frame beside the time.
// g++ cannot tell that these replacements pair malloc with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace zorvella {
namespace {

void BM_FrameStep(benchmark::State& state) {
  HeadlessHost host([](Scene& scene) { BuildDemoScene(scene); });
  host.TouchDown(0, {100, 80});
  host.Step(60);
  float x = 100.0f;
  const long long before = allocationCount;
  for (auto _ : state) {
    x = x > 600.0f ? 100.0f : x + 5.0f;
    host.TouchMove(0, {x, 80});
    host.Step();
    benchmark::DoNotOptimize(host.drawList().commands().data());
  }
  state.counters["objects"] = DemoSceneObjectCount({});
  state.counters["commands"] = static_cast<double>(host.drawList().commands().size());
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(allocationCount - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvella
