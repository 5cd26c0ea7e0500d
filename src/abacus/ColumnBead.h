#pragma once

namespace zorvella {

class SorobanParts;
class Transform;

// Bead k of a column seen alike for both kinds (0 to 3 the one-beads, 4 the five-bead): where it
// stands and its two heights, for what watches or moves a column's beads from outside.
struct ColumnBead {
  static constexpr int kPerColumn = 5;

  Transform& transform;
  float rest;
  float counted;
  bool held;  // a finger is dragging it

  static ColumnBead Of(const SorobanParts& parts, int k);
  float height() const;
};

}  // namespace zorvella
