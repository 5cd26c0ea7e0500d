#pragma once

#include <array>
#include <cstdint>

#include "abacus/BeadMove.h"

namespace zorvella::coach {

// A board's beads as digits, rod 0 the units. Ten rods hold every non-negative 32-bit value.
class BoardDigits {
 public:
  static constexpr int kRods = 10;

  // The beads of `value` (0 or more).
  static BoardDigits Of(int32_t value);

  int digit(int rod) const { return digits_[static_cast<size_t>(rod)]; }
  bool five(int rod) const { return digit(rod) >= 5; }
  int ones(int rod) const { return digit(rod) % 5; }
  int64_t Value() const;

  // Whether the move can be made on the beads as they stand.
  bool CanMove(const BeadMove& move) const;
  // Makes a move that CanMove allows.
  void Move(const BeadMove& move);

 private:
  std::array<uint8_t, kRods> digits_{};
};

}  // namespace zorvella::coach
