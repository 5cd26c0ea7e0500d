/*
 * Stores the switch's state and mirrors it onto the checkmark before listeners hear of the change.
 */
#include "platform/Toggle.h"

#include "platform/SceneObject.h"

namespace zorvella {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (Checkmark != nullptr) Checkmark->SetActive(on);
}

}  // namespace zorvella
