#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "audio/CueSynth.h"
#include "audio/Mixer.h"
#include "hosts/desktop/EspeakVoice.h"
#include "platform/SoundService.h"

namespace zorvella {

class Log;

// The desktop's sound: the cues and the voice's phrases mixed into SDL's audio device, which is
// opened at the first audible cue or phrase (an application that stays silent never touches the
// sound system). Without a device the application stays silent and says so once in the log.
// The phrases a drill prepares are made into samples before its run; a phrase said without
// being prepared is made when it is said, which holds that frame up by the engine's time.
class SdlSoundService : public SoundService {
 public:
  // Samples per device buffer: about 11 ms at 48 kHz, the most a cue waits for the device.
  static constexpr int kBufferSamples = 512;

  explicit SdlSoundService(Log& log) : log_(log), mixer_(synth_), voice_(log) {}
  ~SdlSoundService() override;
  SdlSoundService(const SdlSoundService&) = delete;
  SdlSoundService& operator=(const SdlSoundService&) = delete;

  bool Open();
  const Mixer& mixer() const { return mixer_; }

 protected:
  void Emit(const SoundEvent& event) override;
  void LevelChanged() override;
  bool CanSpeak(SpeechLanguage language) const override { return voice_.CanSpeak(language); }
  void Speak(const Utterance& utterance) override;
  void PrepareVoice(std::span<const Utterance> phrases) override;

 private:
  static void Fill(void* self, Uint8* stream, int bytes);

  struct Phrase {
    SpeechLanguage language = SpeechLanguage::Japanese;
    std::string text;
    std::vector<float> samples;
  };
  // The phrase prepared for `utterance`, or made now into `unprepared_`.
  const std::vector<float>& SamplesOf(const Utterance& utterance);
  // The mixer lets go of any phrase's samples, so that they may be replaced.
  void StopSpeech();

  Log& log_;
  CueSynth synth_;
  Mixer mixer_;
  // Opened at the first question for a voice; asking is no change a caller sees.
  mutable EspeakVoice voice_;
  std::vector<Phrase> prepared_;  // the current run's phrases
  std::vector<float> unprepared_;
  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
};

}  // namespace zorvella
