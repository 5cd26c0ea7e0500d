#pragma once

#include <array>
#include <optional>

#include "abacus/BoardState.h"
#include "abacus/ColumnBead.h"

namespace zorvella {

class SorobanParts;

// Tells when a bead lands: it arrives at the bar or at its stop, not the end it left, carried
// there by a finger (in one frame step or many), by a release's snap or by a sweep's ripple. A
// move that snaps back to where it started is no landing, and neither is a bead set at once
// without a finger (a board reset, an undo). The loudness follows the speed of the move.
class BeadLandings {
 public:
  // The speed, in the board's units per second, of a full-strength click: the whole travel of
  // a bead in about a twelfth of a second.
  static constexpr float kFullSpeed = 500.0f;

  // Watches column `column`'s beads for one frame step; the strength (0..1) of a landing in
  // it, if one or more of its beads landed. The first look at a column only learns it.
  std::optional<float> Step(int column, const SorobanParts& parts, float dt);

 private:
  enum class At { Rest, Counted, Between };
  struct Bead {
    float height = 0.0f;
    At at = At::Between;
    At lastEnd = At::Between;  // the end it stood at last
  };
  struct Column {
    std::array<Bead, ColumnBead::kPerColumn> beads{};
    float speed = 0.0f;    // of its beads' motion, at the last step with one
    bool dragged = false;  // a finger held one of its beads at the last step
    bool seen = false;
  };

  std::array<Column, BoardState::kMaxColumns> columns_{};
};

}  // namespace zorvella
