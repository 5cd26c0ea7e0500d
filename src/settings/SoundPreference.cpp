/*
 * Hands the stored on/off choice and volume to the sound output at Awake and after each turn of
 * the switch, saving first because Apply reads both values back from the store.
 */
#include "settings/SoundPreference.h"

#include "core/ApplicationData.h"
#include "core/SceneRefs.h"
#include "platform/SoundService.h"
#include "platform/Toggle.h"

namespace zorvella {

void SoundPreference::Awake() {
  Apply();
  if (Switch != nullptr) {
    // Set without notifying, so showing the stored choice does not run OnValueChanged and save it
    // again.
    Switch->SetIsOnWithoutNotify(
        RequireComponent<ApplicationData>(AppData, "SoundPreference.AppData").GetSoundOn());
  }
}

void SoundPreference::OnValueChanged(bool on) {
  RequireComponent<ApplicationData>(AppData, "SoundPreference.AppData").SetSoundOn(on);
  Apply();
}

void SoundPreference::Apply() {
  if (services().sound == nullptr) return;
  auto& data = RequireComponent<ApplicationData>(AppData, "SoundPreference.AppData");
  services().sound->SetLevel(data.GetSoundOn(), data.GetSoundVolume());
}

}  // namespace zorvella
