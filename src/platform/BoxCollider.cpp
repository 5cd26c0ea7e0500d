/*
 * Works out a collider's world box afresh from its transform on each call, and drops the collider
 * from the scene's list on destruction.
 */
#include "platform/BoxCollider.h"

#include <cmath>

#include "platform/Scene.h"

namespace zorvella {

BoxCollider::~BoxCollider() { scene().ForgetCollider(*this); }

void BoxCollider::WorldBounds(Vector3& min, Vector3& max) const {
  const Vector3 scale = transform().lossyScale();
  const Vector3 centre = transform().position() + scale.Scaled(center);
  // Absolute values keep min below max under a mirroring scale: size 2 at scale -3 gives half 3,
  // not -3.
  const Vector3 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                     std::fabs(size.z * scale.z) * 0.5f};
  min = centre - half;
  max = centre + half;
}

}  // namespace zorvella
