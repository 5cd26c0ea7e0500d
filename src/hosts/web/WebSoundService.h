#pragma once

#include "platform/SoundService.h"

namespace zorvella {

// The browser's sound: the cues go to the page's Web Audio side (sound.js), which plays the
// samples our synthesiser made, handed over once the page is up or at the first cue.
class WebSoundService : public SoundService {
 public:
  // Makes the samples and the page's audio context ahead of the first cue, which would
  // otherwise make them in the middle of the first bead's move (tens of milliseconds). A page
  // with the sound off makes neither.
  void Prepare();

 protected:
  void Emit(const SoundEvent& event) override;
  void LevelChanged() override;
  // The browser's speech synthesis, where it has a voice of the language. It has no way to make
  // a phrase ahead of saying it, so PrepareSpeech does nothing here: each phrase starts when the
  // engine has made it, after its own delay, and a reading's pace (a second and a half a number
  // at least) leaves room for that delay.
  bool CanSpeak(SpeechLanguage language) const override;
  void Speak(const Utterance& utterance) override;

 private:
  void DefineSounds();
};

}  // namespace zorvella
