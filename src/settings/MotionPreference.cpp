#include "settings/MotionPreference.h"

#include "core/ApplicationData.h"
#include "core/SceneRefs.h"
#include "platform/Scene.h"
#include "platform/Toggle.h"

namespace zorvella {

void MotionPreference::Awake() {
  const bool reduced =
      RequireComponent<ApplicationData>(AppData, "MotionPreference.AppData").GetReducedMotion() ||
      scene().reducedMotion();
  scene().SetReducedMotion(reduced);
  if (Switch != nullptr) Switch->SetIsOnWithoutNotify(reduced);
}

void MotionPreference::OnValueChanged(bool reduced) {
  RequireComponent<ApplicationData>(AppData, "MotionPreference.AppData").SetReducedMotion(reduced);
  scene().SetReducedMotion(reduced);
}

}  // namespace zorvella
