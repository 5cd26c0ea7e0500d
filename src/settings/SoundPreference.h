#pragma once

#include "settings/SettingSwitch.h"

namespace zorvella {

// The "おと" switch: whether the app makes its sounds. The choice and its volume are the
// learner's own, kept in the data store's preferences and given to the sound output.
class SoundPreference : public SettingSwitch {
 protected:
  bool Stored(ApplicationData& data) const override;
  void Store(ApplicationData& data, bool on) const override;
  void Apply(bool on) override;
};

}  // namespace zorvella
