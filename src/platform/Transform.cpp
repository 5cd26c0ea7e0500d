#include "platform/Transform.h"

#include "platform/SceneObject.h"

namespace zorvella {
namespace {

// Undoes a scale component; a zero scale collapses the axis, so any local value maps to the
// parent's position and 0 is as good as any.
float Unscale(float value, float scale) { return scale == 0.0f ? 0.0f : value / scale; }

}  // namespace

Vector3 Transform::position() const {
  const Transform* up = parent();
  if (up == nullptr) return localPosition_;
  return up->position() + up->lossyScale().Scaled(localPosition_);
}

void Transform::SetPosition(Vector3 world) {
  const Transform* up = parent();
  if (up == nullptr) {
    localPosition_ = world;
    return;
  }
  const Vector3 offset = world - up->position();
  const Vector3 scale = up->lossyScale();
  localPosition_ = {Unscale(offset.x, scale.x), Unscale(offset.y, scale.y),
                    Unscale(offset.z, scale.z)};
}

Vector3 Transform::lossyScale() const {
  const Transform* up = parent();
  if (up == nullptr) return localScale_;
  return up->lossyScale().Scaled(localScale_);
}

Transform* Transform::parent() const {
  SceneObject* up = owner_.parent();
  return up == nullptr ? nullptr : &up->transform();
}

int Transform::childCount() const { return owner_.childCount(); }

Transform* Transform::GetChild(int index) const { return &owner_.child(index)->transform(); }

}  // namespace zorvella
