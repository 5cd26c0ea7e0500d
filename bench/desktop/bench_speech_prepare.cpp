// How long the desktop's voice takes to make a reading's phrases before its run (the opening,
// every number, the closing), per level, and how long a phrase said without being prepared
// would hold its frame up. Needs libespeak-ng; the audio device may be SDL_AUDIODRIVER=dummy.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "anzan/AnzanTexts.h"
#include "hosts/desktop/SdlSoundService.h"
#include "hosts/headless/MemoryLog.h"
#include "problems/AnzanLadder.h"
#include "problems/FlashProblem.h"

namespace zorvella {
namespace {

std::vector<std::string> ReadingOf(const AnzanLevel& level, bool japanese) {
  std::vector<std::string> phrases = {anzan_text::ReadingOpening(japanese).speech};
  for (const int32_t number : CreateFlashProblem(level).numbers) {
    phrases.push_back(anzan_text::ReadingNumber(number, japanese).speech);
  }
  phrases.push_back(anzan_text::ReadingClosing(japanese).speech);
  return phrases;
}

// state.range(0): the level; state.range(1): 1 for Japanese.
void BM_PrepareReading(benchmark::State& state) {
  MemoryLog log;
  SdlSoundService sound(log);
  const bool japanese = state.range(1) == 1;
  const SpeechLanguage language = japanese ? SpeechLanguage::Japanese : SpeechLanguage::English;
  if (!static_cast<const SoundService&>(sound).CanSpeak(language)) {
    state.SkipWithError("no libespeak-ng voice");
    return;
  }
  const AnzanLevel& level = AnzanLevels()[static_cast<size_t>(state.range(0))];
  std::vector<double> phraseMs;
  for (auto _ : state) {
    const std::vector<std::string> texts = ReadingOf(level, japanese);
    std::vector<Utterance> phrases;
    for (const std::string& text : texts) phrases.push_back({text, language});
    const auto start = std::chrono::steady_clock::now();
    sound.PrepareSpeech(phrases);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    phraseMs.push_back(ms / static_cast<double>(phrases.size()));
  }
  std::sort(phraseMs.begin(), phraseMs.end());
  state.counters["phrases"] = static_cast<double>(level.count + 2);
  state.counters["median_phrase_ms"] = phraseMs[phraseMs.size() / 2];
  state.counters["max_phrase_ms"] = phraseMs.back();
  state.SetLabel(std::string(level.english) + (japanese ? " ja" : " en"));
}
// 10級 (4 numbers of 1 digit), 5段 and 10段 (15 numbers of 3 digits), in both languages.
BENCHMARK(BM_PrepareReading)
    ->Args({0, 1})
    ->Args({14, 1})
    ->Args({19, 1})
    ->Args({19, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace zorvella
