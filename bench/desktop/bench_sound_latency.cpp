// The wait from a cue (a bead's click played by the scene) to its first samples being copied
// into the audio device's buffer by SDL's callback, on the desktop's own sound output. The cue
// comes at a random moment of the device's period, as a landing does. Run it with a sound
// device, or with SDL_AUDIODRIVER=dummy, whose callback keeps a real device's pace.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "hosts/desktop/SdlSoundService.h"
#include "hosts/headless/MemoryLog.h"

namespace zorvella {
namespace {

void BM_CueToDevice(benchmark::State& state) {
  MemoryLog log;
  SdlSoundService sound(log);
  if (!sound.Open()) {
    state.SkipWithError("no audio device");
    return;
  }
  std::mt19937 random{7};
  std::uniform_int_distribution<int> phase(0, 12000);  // microseconds, past one period
  std::vector<double> waits;
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));
    const unsigned before = sound.mixer().Started();
    const auto start = std::chrono::steady_clock::now();
    sound.Play({SoundCue::BeadLanded, 0, 1.0f});
    while (sound.mixer().Started() == before) std::this_thread::yield();
    const double wait =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(wait);
    waits.push_back(wait * 1000.0);
  }
  std::sort(waits.begin(), waits.end());
  state.counters["median_ms"] = waits[waits.size() / 2];
  state.counters["max_ms"] = waits.back();
  state.counters["buffer_ms"] = 1000.0 * SdlSoundService::kBufferSamples / CueSynth::kSampleRate;
  state.SetLabel(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
}
BENCHMARK(BM_CueToDevice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace zorvella
