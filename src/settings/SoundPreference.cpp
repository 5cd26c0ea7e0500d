/*
 * Passes the stored sound choice to the sound service, always together with the stored volume.
 */
#include "settings/SoundPreference.h"

#include "core/ApplicationData.h"
#include "platform/SoundService.h"

namespace zorvella {

bool SoundPreference::Stored(ApplicationData& data) const { return data.GetSoundOn(); }

void SoundPreference::Store(ApplicationData& data, bool on) const { data.SetSoundOn(on); }

void SoundPreference::Apply(bool on) {
  // Without a sound service, the choice can still be stored.
  if (services().sound == nullptr) return;
  services().sound->SetLevel(on, Data().GetSoundVolume());
}

}  // namespace zorvella
