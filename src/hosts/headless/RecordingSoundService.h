#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/SoundService.h"

namespace zorvella {

// Sound output that a test reads: every audible cue, in the order the scene played them, and
// every phrase it would have said.
class RecordingSoundService : public SoundService {
 public:
  // Room for a long test's cues, so recording allocates nothing in the frames measured.
  RecordingSoundService() { played_.reserve(4096); }

  const std::vector<SoundEvent>& played() const { return played_; }
  int Count(SoundCue cue) const;
  // What would have been said, in order, each with its language.
  const std::vector<std::pair<SpeechLanguage, std::string>>& said() const { return said_; }
  // What a drill prepared to say, in the order handed over.
  const std::vector<std::pair<SpeechLanguage, std::string>>& prepared() const {
    return prepared_;
  }
  void Clear() {
    played_.clear();
    said_.clear();
    prepared_.clear();
  }

  // A device with voices for both languages, unless a test takes them away.
  bool hasVoice = true;
  bool CanSpeak(SpeechLanguage) const override { return hasVoice; }

 protected:
  void Emit(const SoundEvent& event) override;
  void Speak(const Utterance& utterance) override {
    said_.emplace_back(utterance.language, std::string(utterance.text));
  }
  void PrepareVoice(std::span<const Utterance> phrases) override {
    for (const Utterance& phrase : phrases) {
      prepared_.emplace_back(phrase.language, std::string(phrase.text));
    }
  }

 private:
  std::vector<SoundEvent> played_;
  std::vector<std::pair<SpeechLanguage, std::string>> said_;
  std::vector<std::pair<SpeechLanguage, std::string>> prepared_;
};

}  // namespace zorvella
