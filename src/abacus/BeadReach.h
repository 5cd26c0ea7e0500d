#pragma once

#include "platform/Component.h"

namespace zorvella {

class Soroban;

// Forgiving touch: a finger that lands on the board within kReach of a bead but on none (a bead
// is small on a phone) takes the nearest bead of the column under it, as if it had landed on
// that bead; the bead then pushes its neighbours as ever. It sits on a collider behind the
// beads, so a finger on a bead never reaches it, and it acts on a touch's landing only: a
// finger sliding on takes only the beads it slides onto.
class BeadReach : public Component {
 public:
  // In reference units: about 3 mm on a phone 390 points wide, whose 720 units are 64 mm.
  static constexpr float kReach = 36.0f;

  SceneObject* Soroban = nullptr;  // the board

  void OnPointerDown(const PointerEventData& pointer) override;
};

}  // namespace zorvella
