#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace zorvella {

// An on/off switch: a tap on its button flips it, and `Checkmark` shows while it is on.
//   SetIsOn(v)               changes, then notifies when v differs
//   SetIsOnWithoutNotify(v)  changes only (a window showing a saved choice)
class Toggle : public Component {
 public:
  SceneObject* Checkmark = nullptr;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void Flip() { SetIsOn(!isOn_); }

  void Awake() override { SetIsOnWithoutNotify(isOn_); }

 private:
  bool isOn_ = false;
};

}  // namespace zorvella
