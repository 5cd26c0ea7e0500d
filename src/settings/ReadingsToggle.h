#pragma once

#include "settings/SettingSwitch.h"

namespace zorvella {

// The "ふりがな" switch: whether texts draw the small kana marked over their kanji, over the
// whole scene. The choice is the learner's own, kept in the data store's preferences (on until
// turned off).
class ReadingsToggle : public SettingSwitch {
 protected:
  bool Stored(ApplicationData& data) const override;
  void Store(ApplicationData& data, bool shown) const override;
  void Apply(bool shown) override;
};

}  // namespace zorvella
