#include "settings/MotionPreference.h"

#include "core/ApplicationData.h"
#include "platform/Scene.h"

namespace zorvella {

void MotionPreference::Awake() {
  systemAsks_ = scene().reducedMotion();
  SettingSwitch::Awake();
}

bool MotionPreference::Stored(ApplicationData& data) const {
  return data.GetReducedMotion() || systemAsks_;
}

void MotionPreference::Store(ApplicationData& data, bool reduced) const {
  data.SetReducedMotion(reduced);
}

void MotionPreference::Apply(bool reduced) { scene().SetReducedMotion(reduced); }

}  // namespace zorvella
