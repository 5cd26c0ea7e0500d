#pragma once

#include <array>
#include <cstdint>

#include "platform/CachedComponent.h"
#include "platform/Component.h"

namespace zorvella {

class sorobanDama1;
class SorobanDama5;

// One column (rod) of the board: four one-beads below the bar and a five-bead above it. It
// holds no state: its value is read from the beads' counted flags at the moment of the call.
class SorobanParts : public Component {
 public:
  int32_t DigitNo = 1;  // carried for the scene; the column's logic never reads it
  // The one-beads, 0 nearest the bar; the same objects are the column's first four children.
  std::array<SceneObject*, 4> IchienDama{};
  SceneObject* GoenDama = nullptr;  // the five-bead

  // 0 to 9: one more than the highest counted one-bead, plus 5 for a counted five-bead.
  int32_t GetValue() const;
  // Resets one-beads 0 to 3, then the five-bead.
  void Reset();
  // Sets the beads to show `digit` (0 to 9) at once, as a replay of the moves shows them.
  void ShowDigit(int digit);
  // Whether a finger is dragging one of its beads.
  bool InDrag() const;

  // The bead behaviours; the scene must have set the objects (a missing one throws).
  sorobanDama1& OneBead(int index) const;
  SorobanDama5& FiveBead() const;

 private:
  // The board reads every bead each frame for every problem on screen.
  std::array<CachedComponent<sorobanDama1>, 4> oneBeads_;
  CachedComponent<SorobanDama5> fiveBead_;
};

}  // namespace zorvella
