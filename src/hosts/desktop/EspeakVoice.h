#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/SoundService.h"

namespace zorvella {

class Log;

// The desktop's voice: libespeak-ng, opened at the first phrase (dlopen, so the application runs
// on a machine without it and only the reading aloud says it has no voice), playing through its
// own audio output. A phrase cuts off the one before, as the drill's pace asks.
class EspeakVoice {
 public:
  explicit EspeakVoice(Log& log) : log_(log) {}
  ~EspeakVoice();
  EspeakVoice(const EspeakVoice&) = delete;
  EspeakVoice& operator=(const EspeakVoice&) = delete;

  bool CanSpeak(SpeechLanguage language);
  // `volume` 0 to 100.
  void Say(const Utterance& utterance, int volume);

 private:
  struct Library;
  bool Open();
  bool Choose(SpeechLanguage language);

  Log& log_;
  Library* library_ = nullptr;
  bool tried_ = false;
  std::optional<SpeechLanguage> chosen_;
  // Whether a voice of each language was found, once asked.
  std::array<std::optional<bool>, 2> voiced_;
};

}  // namespace zorvella
