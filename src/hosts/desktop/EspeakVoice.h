#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/SoundService.h"

namespace zorvella {

class Log;

// The desktop's voice: libespeak-ng, opened at the first phrase (dlopen, so the application runs
// on a machine without it and only the reading aloud says it has no voice). It makes each phrase
// into samples, which the sound service plays through its mixer with the learner's volume and
// mute like every other sound.
class EspeakVoice {
 public:
  explicit EspeakVoice(Log& log) : log_(log) {}
  ~EspeakVoice();
  EspeakVoice(const EspeakVoice&) = delete;
  EspeakVoice& operator=(const EspeakVoice&) = delete;

  bool CanSpeak(SpeechLanguage language);
  // `utterance` as mono floats at CueSynth::kSampleRate; empty without a voice of its language
  // or when the engine fails (logged once).
  std::vector<float> Synthesize(const Utterance& utterance);

 private:
  struct Library;
  bool Open();
  bool Choose(SpeechLanguage language);

  Log& log_;
  Library* library_ = nullptr;
  bool tried_ = false;
  bool failed_ = false;
  int rate_ = 0;  // the engine's sample rate
  std::optional<SpeechLanguage> chosen_;
  // Whether a voice of each language was found, once asked.
  std::array<std::optional<bool>, 2> voiced_;
  // What the engine hands over while it synthesizes one phrase.
  std::vector<int16_t> pending_;
};

}  // namespace zorvella
