#pragma once

#include "platform/Component.h"

namespace zorvella {

class Toggle;

// The learner's sound choice: at start-up it gives the saved on/off and volume to the sound
// output and shows them on `SoundToggle`; a flip of the toggle is saved at once (write-through)
// and heard at once. It sits on an object that is active from the start, so the choice holds
// before the settings are ever opened.
class SoundPreference : public Component {
 public:
  SceneObject* AppData = nullptr;
  Toggle* SoundToggle = nullptr;

  void Start() override;

 private:
  void Apply();
};

}  // namespace zorvella
