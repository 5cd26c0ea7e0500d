#include "settings/SoundPreference.h"

#include "core/ApplicationData.h"
#include "core/SceneRefs.h"
#include "platform/SoundService.h"
#include "platform/Toggle.h"

namespace zorvella {

void SoundPreference::Start() {
  Apply();
  if (SoundToggle == nullptr) return;
  SoundToggle->SetIsOnWithoutNotify(
      RequireComponent<ApplicationData>(AppData, "AppData").GetSoundOn());
  SoundToggle->onValueChanged.AddListener([this](bool on) {
    RequireComponent<ApplicationData>(AppData, "AppData").SetSoundOn(on);
    Apply();
  });
}

void SoundPreference::Apply() {
  if (services().sound == nullptr) return;
  auto& data = RequireComponent<ApplicationData>(AppData, "AppData");
  services().sound->SetLevel(data.GetSoundOn(), data.GetSoundVolume());
}

}  // namespace zorvella
