/*
 * Turns a figure's number and moves into beads to draw. OfValue splits the number into digits,
 * Move shifts beads and marks those that travel, and Mark tries the moves on a working copy, then
 * carries the marks over to beads still in their starting places. OfValue throws on a bad rod
 * count or unit rod, so Mark checks the figure first and reports such errors as text.
 */
#include "pages/FigureBeads.h"

#include <cstdlib>
#include <stdexcept>

namespace zorvella {
namespace {

constexpr const char* kRodNames[FigureBeads::kRods] = {"ones", "tens", "hundreds"};

int PowerOfTen(int exponent) {
  int power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

}  // namespace

FigureBeads FigureBeads::OfValue(int value, int rods, int unitRod) {
  if (rods < kRods || rods > kMaxRods)
    throw std::out_of_range("a figure of " + std::to_string(rods) + " rods");
  if (unitRod < 0 || unitRod >= rods)
    throw std::out_of_range("unit rod " + std::to_string(unitRod));
  FigureBeads beads;
  beads.rodCount_ = rods;
  beads.unitRod_ = unitRod;
  // Rod 0 takes the lowest digit. For 1274 on three rods, 4 becomes four one-beads, 7 the
  // five-bead and two one-beads, 2 two one-beads, and the 1 is dropped.
  for (int r = 0; r < rods; ++r, value /= 10) {
    const int digit = value % 10;
    beads.rods_[static_cast<size_t>(r)].five = digit >= 5;
    beads.rods_[static_cast<size_t>(r)].ones = digit % 5;
  }
  return beads;
}

// Nine rods give 999999999; ten would overflow a 32-bit int, which limits kMaxRods.
int FigureBeads::MaxValue(int rods) { return PowerOfTen(rods) - 1; }

int FigureBeads::Value() const {
  int value = 0;
  for (int r = rodCount_ - 1; r >= 0; --r) {
    const Rod& rod = rods_[static_cast<size_t>(r)];
    value = value * 10 + (rod.five ? 5 : 0) + rod.ones;
  }
  return value;
}

std::optional<std::string> FigureBeads::Move(const BeadMove& move) {
  if (move.rod < 0 || move.rod >= rodCount_) return "there is no rod " + std::to_string(move.rod);
  Rod& rod = rods_[static_cast<size_t>(move.rod)];
  const std::string what = DescribeMove(move);
  const int count = std::abs(move.amount);
  const bool toBar = move.amount > 0;
  const Direction direction = toBar ? Direction::Down : Direction::Up;
  if (count == 5) {
    // The five-bead comes down to the bar and goes up away from it.
    if (rod.five == toBar) {
      return what + ": the five-bead is already " + (toBar ? "at" : "away from") + " the bar";
    }
    // A bead carries one arrow, so +5 followed by -5 on the same rod is refused here.
    if (rod.fiveMove != Direction::None) return what + ": the five-bead already moved";
    rod.five = toBar;
    rod.fiveMove = direction;
    return std::nullopt;
  }
  if (count < 1 || count > 4) return what + ": a move is 1 to 4 one-beads or the five-bead";
  // One-beads go up to the bar and down away from it; the ones nearest the gap move.
  const int first = toBar ? rod.ones : rod.ones - count;
  // With one bead at the bar, +2 takes beads 1 and 2; with three there, -2 takes the same two.
  if (first < 0 || first + count > 4) {
    return what + ": the rod has " + std::to_string(toBar ? 4 - rod.ones : rod.ones) +
           " one-beads " + (toBar ? "away from" : "at") + " the bar";
  }
  for (int k = first; k < first + count; ++k) {
    Direction& mark = rod.oneMoves[static_cast<size_t>(k)];
    // From an empty rod, +1 and +1 move different beads and pass, while +2 and -1 would take bead
    // 1 twice.
    if (mark != Direction::None) return what + ": a one-bead would move twice";
    mark = toBar ? Direction::Up : Direction::Down;
  }
  rod.ones += toBar ? count : -count;
  return std::nullopt;
}

FigureBeads::Marked FigureBeads::Mark(const Figure& figure) {
  Marked marked;
  if (figure.rods < kRods || figure.rods > kMaxRods || figure.unitRod < 0 ||
      figure.unitRod >= figure.rods) {
    marked.error = "a figure has " + std::to_string(kRods) + " to " + std::to_string(kMaxRods) +
                   " rods, its unit point on one of them";
    return marked;
  }
  if (figure.value < 0 || figure.value > MaxValue(figure.rods)) {
    marked.error = "a figure shows 0 to " + std::to_string(MaxValue(figure.rods));
    return marked;
  }
  FigureBeads moving = OfValue(figure.value, figure.rods, figure.unitRod);
  for (const BeadMove& move : figure.moves) {
    // After an error, drawn and after keep their defaults, so a caller must look at error first.
    if (auto error = moving.Move(move)) {
      marked.error = std::move(error);
      return marked;
    }
  }
  // For 4 with "ones +5" and "ones -1" this is 8, while the drawn beads still show 4.
  marked.after = moving.Value();
  // Draw the beads where they stand before the moves, each carrying the mark of its move.
  marked.drawn = OfValue(figure.value, figure.rods, figure.unitRod);
  for (int r = 0; r < figure.rods; ++r) {
    Rod& drawn = marked.drawn.rods_[static_cast<size_t>(r)];
    const Rod& moved = moving.rods_[static_cast<size_t>(r)];
    drawn.fiveMove = moved.fiveMove;
    drawn.oneMoves = moved.oneMoves;
  }
  marked.drawn.sweep_ = figure.sweep;
  return marked;
}

std::string DescribeMove(const BeadMove& move) {
  const std::string rod = move.rod >= 0 && move.rod < FigureBeads::kRods
                              ? kRodNames[move.rod]
                              : "rod" + std::to_string(move.rod);
  // Only the plus sign is added; to_string brings the minus itself.
  return rod + " " + (move.amount > 0 ? "+" : "") + std::to_string(move.amount);
}

}  // namespace zorvella
