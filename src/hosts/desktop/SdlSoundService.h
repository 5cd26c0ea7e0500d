#pragma once

#include <SDL.h>

#include "audio/CueSynth.h"
#include "audio/Mixer.h"
#include "hosts/desktop/EspeakVoice.h"
#include "platform/SoundService.h"

namespace zorvella {

class Log;

// The desktop's sound: the cues mixed into SDL's audio device, which is opened at the first
// audible cue (an application that stays silent never touches the sound system). Without a
// device the application stays silent and says so once in the log.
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
  void Speak(const Utterance& utterance) override { voice_.Say(utterance, volume()); }

 private:
  static void Fill(void* self, Uint8* stream, int bytes);

  Log& log_;
  CueSynth synth_;
  Mixer mixer_;
  // Opened at the first question for a voice; asking is no change a caller sees.
  mutable EspeakVoice voice_;
  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
};

}  // namespace zorvella
