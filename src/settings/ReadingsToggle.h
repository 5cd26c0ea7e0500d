#pragma once

#include "platform/Component.h"

namespace zorvella {

class Toggle;

// The "ふりがな" switch: whether texts draw the small kana marked over their kanji. The choice
// is the learner's own, kept in the data store's preferences (on until turned off), and applied
// to the whole scene at start-up and at once when the switch is turned.
class ReadingsToggle : public Component {
 public:
  SceneObject* AppData = nullptr;
  Toggle* Switch = nullptr;

  void Awake() override;
  void OnValueChanged(bool shown);
};

}  // namespace zorvella
