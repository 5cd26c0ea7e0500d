#pragma once

namespace zorvella {

class Transform;

// A bead's motion along its rod, in local heights of its parent's space; x and z never change.
class BeadRail {
 public:
  static void SetLocalHeight(Transform& bead, float height);
  // Moves the bead by `dy` world units, then keeps its local height within [low, high].
  static void MoveClamped(Transform& bead, float dy, float low, float high);
};

}  // namespace zorvella
