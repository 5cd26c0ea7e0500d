// The sound's cost: the mixer rendering a busy second of audio (clicks on every column and
// tones over them), and whole-application frames during sweeps of the board with their clicks
// (the headless host's recording output: a cue's trigger in the mixer is measured above).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "abacus/SorobanFeel.h"
#include "audio/CueSynth.h"
#include "audio/Mixer.h"
#include "hosts/automate/HeadlessAutomationHost.h"
#include "hosts/automate/SorobanHand.h"
#include "hosts/headless/AllocationCounter.h"
#include "hosts/headless/HeadlessHost.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

constexpr int kBuffer = 512;

void BM_MixerSecondOfAudio(benchmark::State& state) {
  CueSynth synth;
  Mixer mixer(synth);
  std::vector<float> buffer(kBuffer);
  const int buffers = CueSynth::kSampleRate / kBuffer;
  const long long before = AllocationCount();
  int voicesSeen = 0;
  for (auto _ : state) {
    for (int b = 0; b < buffers; ++b) {
      // A sweep's five clicks every tenth of a second, and a tone every half.
      if (b % 9 == 0) {
        for (int column = 0; column < 5; ++column)
          mixer.Trigger({SoundCue::BeadLanded, column, 1.0f});
      }
      if (b % 47 == 0) mixer.Trigger({SoundCue::FinishChime});
      mixer.Render(buffer);
      voicesSeen = std::max(voicesSeen, mixer.ActiveVoices());
      benchmark::DoNotOptimize(buffer.data());
    }
  }
  const long long allocations = AllocationCount() - before;
  state.counters["allocs"] = static_cast<double>(allocations);
  state.counters["voices"] = voicesSeen;
}
BENCHMARK(BM_MixerSecondOfAudio)->Unit(benchmark::kMicrosecond);

// One frame of a cycle of 34: a finger down left of the board, along the bar to its right end
// (the sweep, its five clicks), up, the ripple home, an undo that puts the digits back.
void BM_SweepFrame(benchmark::State& state) {
  HeadlessHost host(BuildApplicationScene);
  host.Step();
  HeadlessAutomationHost automation(host);
  SorobanHand hand(automation);
  hand.SetValue(96327);
  SorobanFeel& feel = *host.Object("BoardTools").GetComponent<SorobanFeel>();
  const Vector2 bar = host.CentreOf("Soroban/Bar");
  int frame = 0;
  const auto next = [&] {
    const int phase = frame++ % 34;
    if (phase == 0) {
      host.TouchDown(0, bar - Vector2{240.0f, 0.0f});
    } else if (phase <= 12) {
      host.TouchMove(0, bar + Vector2{-240.0f + 40.0f * static_cast<float>(phase), 0.0f});
    } else if (phase == 13) {
      host.TouchUp(0, bar + Vector2{240.0f, 0.0f});
    } else if (phase == 33) {
      feel.Undo();
    }
    host.Step();
  };
  for (int i = 0; i < 34 * 3; ++i) next();
  const long long before = AllocationCount();
  for (auto _ : state) next();
  const long long allocations = AllocationCount() - before;
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) /
                                                      static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SweepFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvella
