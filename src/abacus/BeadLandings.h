#pragma once

#include <array>
#include <optional>

#include "abacus/BoardState.h"

namespace zorvella {

class SorobanParts;

// Tells when a bead lands: it arrives at the bar or at its stop from somewhere between the two
// (under a finger, at a release's snap, in a sweep's ripple), and it is not the end it left. A
// move that snaps back to where it started is no landing, and neither is a bead set at once
// (a board reset, an undo). The loudness follows the speed the bead had before it arrived.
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
    std::array<Bead, 5> beads{};
    float speed = 0.0f;  // of its beads' motion between the ends, at the last step with one
    bool seen = false;
  };

  std::array<Column, BoardState::kMaxColumns> columns_{};
};

}  // namespace zorvella
