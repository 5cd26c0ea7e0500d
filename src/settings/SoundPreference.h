#pragma once

#include "platform/Component.h"

namespace zorvella {

class Toggle;

// The "おと" switch: whether the app makes its sounds. The choice and its volume are the
// learner's own, kept in the data store's preferences, given to the sound output at start-up
// (Awake runs on a hidden window too, so the choice holds before the settings are ever opened)
// and saved and heard at once when the switch is turned.
class SoundPreference : public Component {
 public:
  SceneObject* AppData = nullptr;
  Toggle* Switch = nullptr;

  void Awake() override;
  void OnValueChanged(bool on);

 private:
  void Apply();
};

}  // namespace zorvella
