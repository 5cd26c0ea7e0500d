#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "platform/Services.h"

namespace zorvella {

// What the scene has to say aloud. Each cue is an event of the scene (a bead landed, an answer
// judged); the host decides how it sounds, and the core never touches an audio system.
enum class SoundCue {
  BeadLanded,     // a bead reached the bar or its stop; column and strength are set
  ButtonTick,     // a button was tapped
  AnswerRight,    // a judged answer's correct mark appears
  AnswerWrong,    // a judged answer's wrong mark appears
  CountdownBeep,  // each of the time attack's 3, 2, 1
  FinishChime,    // the time attack's last answer is given
};
constexpr int kSoundCueCount = 6;

struct SoundEvent {
  SoundCue cue = SoundCue::ButtonTick;
  int column = -1;        // the board column of a bead's cue, else -1
  float strength = 1.0f;  // 0..1: a bead's loudness follows the speed of its move
};

enum class SpeechLanguage { Japanese, English };

// A phrase for the device's speech engine: the words as a voice of `language` should read them
// (kana for Japanese numbers, so no engine reads 35 digit by digit).
struct Utterance {
  std::string_view text;
  SpeechLanguage language = SpeechLanguage::Japanese;
};

// The host's sound output. The learner's choice (on or off, and the volume) is kept here, so a
// silenced device drops every cue and the cues a test records are the ones a person would hear.
class SoundService {
 public:
  static constexpr int kMaxVolume = 100;

  virtual ~SoundService() = default;

  void Play(const SoundEvent& event) {
    if (on_ && volume_ > 0) Emit(event);
  }
  void SetLevel(bool on, int volume) {
    on_ = on;
    volume_ = std::clamp(volume, 0, kMaxVolume);
    LevelChanged();
  }
  bool on() const { return on_; }
  int volume() const { return volume_; }
  // The volume as a gain, 0 when off.
  float gain() const { return on_ ? static_cast<float>(volume_) / kMaxVolume : 0.0f; }

  // Whether the device has a voice for `language`. Without one, what would be said is only
  // shown: a drill that reads aloud says so and shows its captions.
  virtual bool CanSpeak(SpeechLanguage) const { return false; }
  // Says `utterance`, cutting short what was still being said; silent while the sound is off.
  void Say(const Utterance& utterance) {
    if (on_ && volume_ > 0) Speak(utterance);
  }
  // The phrases a drill is about to say, handed over before its run so that a host whose engine
  // can make them ahead does (the desktop's); each then sounds the moment it is said, and the
  // pace holds. A host that cannot (a browser's speech synthesis) makes each when it is said.
  // Prepared even while the sound is off: the learner may turn it on during the run.
  void PrepareSpeech(std::span<const Utterance> phrases) { PrepareVoice(phrases); }

 protected:
  // An audible cue, on the main thread.
  virtual void Emit(const SoundEvent& event) = 0;
  virtual void LevelChanged() {}
  virtual void Speak(const Utterance&) {}
  virtual void PrepareVoice(std::span<const Utterance>) {}

 private:
  bool on_ = true;
  int volume_ = 80;
};

// Says `utterance` on the scene's sound output; a scene built without one says nothing.
inline void SaySpeech(const Services& services, const Utterance& utterance) {
  if (services.sound != nullptr) services.sound->Say(utterance);
}
inline void PrepareSpeech(const Services& services, std::span<const Utterance> phrases) {
  if (services.sound != nullptr) services.sound->PrepareSpeech(phrases);
}
inline bool CanSpeak(const Services& services, SpeechLanguage language) {
  return services.sound != nullptr && services.sound->CanSpeak(language);
}

// Plays `event` on the scene's sound output; a scene built without one stays silent.
inline void PlaySound(const Services& services, const SoundEvent& event) {
  if (services.sound != nullptr) services.sound->Play(event);
}

}  // namespace zorvella
