#pragma once

#include "platform/Component.h"

namespace zorvella {

// A box in the object's local space that camera rays can hit. The scene keeps a list of its
// colliders, so a ray cast never walks the whole tree.
class BoxCollider : public Component {
 public:
  ~BoxCollider() override;

  Vector3 center;
  Vector3 size{1.0f, 1.0f, 1.0f};
  bool enabled = true;

  // The box in world space: its minimum and maximum corners.
  void WorldBounds(Vector3& min, Vector3& max) const;
};

}  // namespace zorvella
