/*
 * Joins the kept reduced-motion choice with the system's own wish and passes the result to the
 * scene.
 */
#include "settings/MotionPreference.h"

#include "core/ApplicationData.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace zorvella {

MotionPreference* MotionPreference::Find(const Scene& scene) {
  SceneObject* object = scene.Find("MotionToggle");
  // Null when the scene has no such object or it lacks this component.
  return object != nullptr ? object->GetComponent<MotionPreference>() : nullptr;
}

void MotionPreference::SetSystemAsks(bool asks) {
  systemAsks_ = asks;
  Undo();
}

void MotionPreference::Awake() {
  // Read before the base's Awake, so Stored already knows the system's wish.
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
