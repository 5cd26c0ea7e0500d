#pragma once

#include "platform/SoundService.h"

namespace zorvella {

// The browser's sound: the cues go to the page's Web Audio side (sound.js), which plays the
// samples our synthesiser made, handed over at the first cue.
class WebSoundService : public SoundService {
 protected:
  void Emit(const SoundEvent& event) override;
  void LevelChanged() override;
};

}  // namespace zorvella
