/*
 * Sets and shifts a bead's height on its rod, leaving local x and z to the parent's space.
 */
#include "abacus/BeadRail.h"

#include "platform/Transform.h"

namespace zorvella {

void BeadRail::SetLocalHeight(Transform& bead, float height) {
  Vector3 local = bead.localPosition();
  local.y = height;
  bead.SetLocalPosition(local);
}

void BeadRail::MoveClamped(Transform& bead, float dy, float low, float high) {
  bead.SetPosition(bead.position() + Vector3(0.0f, dy, 0.0f));
  // Read back after the world move, since the limits are local heights.
  const float h = bead.localPosition().y;
  if (h > high) {
    SetLocalHeight(bead, high);
  } else if (h < low) {
    SetLocalHeight(bead, low);
  }
}

}  // namespace zorvella
