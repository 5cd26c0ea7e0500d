/*
 * Moves one setting between the data store, its toggle and its effect; start-up and undo share one
 * path.
 */
#include "settings/SettingSwitch.h"

#include "core/ApplicationData.h"
#include "core/SceneRefs.h"
#include "platform/Toggle.h"

namespace zorvella {

ApplicationData& SettingSwitch::Data() const {
  return RequireComponent<ApplicationData>(AppData, "SettingSwitch.AppData");
}

void SettingSwitch::Awake() { Undo(); }

void SettingSwitch::Keep() {
  if (Switch != nullptr) Store(Data(), Switch->isOn());
}

void SettingSwitch::Undo() {
  const bool on = Stored(Data());
  // Set without notifying, because Apply below runs once anyway, even with no toggle wired.
  if (Switch != nullptr) Switch->SetIsOnWithoutNotify(on);
  Apply(on);
}

}  // namespace zorvella
