/*
 * Splits a number into decimal digits, one per rod, and treats bead moves as arithmetic on them.
 */
#include "coach/BoardDigits.h"

namespace zorvella::coach {

BoardDigits BoardDigits::Of(int32_t value) {
  BoardDigits board;
  for (int rod = 0; rod < kRods && value > 0; ++rod, value /= 10) {
    board.digits_[static_cast<size_t>(rod)] = static_cast<uint8_t>(value % 10);
  }
  return board;
}

int64_t BoardDigits::Value() const {
  // Ten nines would overflow 32 bits.
  int64_t value = 0;
  for (int rod = kRods - 1; rod >= 0; --rod) value = value * 10 + digit(rod);
  return value;
}

bool BoardDigits::CanMove(const BeadMove& move) const {
  if (move.rod < 0 || move.rod >= kRods || move.amount == 0) return false;
  // The five-bead can only go to the side it is not on.
  if (move.five()) return five(move.rod) != move.toBar();
  const int ones = this->ones(move.rod);
  return move.toBar() ? ones + move.count() <= 4 : move.count() <= ones;
}

// Neither rod nor digit range is checked here, so CanMove must have accepted the move on these
// same beads.
void BoardDigits::Move(const BeadMove& move) {
  const int delta =
      move.toBar() ? (move.five() ? 5 : move.count()) : -(move.five() ? 5 : move.count());
  uint8_t& digit = digits_[static_cast<size_t>(move.rod)];
  digit = static_cast<uint8_t>(digit + delta);
}

}  // namespace zorvella::coach
