#pragma once

#include "platform/Input.h"
#include "platform/Math.h"

namespace zorvella {

class BoxCollider;

// The touch-list questions both bead behaviours ask. Every index they return lies inside the
// current touch list (IndexOfFinger: or is -1); callers check that the list is not empty first.
class BeadTouch {
 public:
  // The first touch, in list order, whose camera ray hits `collider` (when there is one) before
  // anything else. When none does, `previous` if it still names a touch, else the touch nearest to
  // `beadWorld` on the screen: a stale index from an earlier grab must never read past the list.
  static int FindGrabbingTouch(const BoxCollider* collider, int previous, Vector3 beadWorld);

  // The touch nearest to `screen` in pixels; on a tie the earlier one in the list.
  static int NearestTouch(Vector2 screen);

  // The index of the touch of finger `fingerId`, or -1 when that finger left the list.
  static int IndexOfFinger(int fingerId);

  static bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  }

  // The world point under a screen position (the camera is orthographic: depth 0 is the board).
  static Vector3 WorldPoint(Vector2 screen);
};

}  // namespace zorvella
