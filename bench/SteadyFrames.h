#pragma once

#include <benchmark/benchmark.h>

#include "hosts/headless/AllocationCounter.h"
#include "hosts/headless/HeadlessHost.h"

namespace zorvella {

// Steps `host` once per iteration, and reports the draw list's length and the allocations per
// frame (zero in the steady state).
inline void StepSteadyFrames(benchmark::State& state, HeadlessHost& host) {
  const long long before = AllocationCount();
  for (auto _ : state) {
    host.Step();
    benchmark::DoNotOptimize(host.drawList().commands().data());
  }
  // Read before the counters are written: adding an entry to them allocates.
  const long long allocations = AllocationCount() - before;
  state.counters["commands"] = static_cast<double>(host.drawList().commands().size());
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) /
                                                      static_cast<double>(state.iterations()));
}

}  // namespace zorvella
