#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pages/LessonContent.h"

namespace zorvella {

// The beads of a figure's board: which stand against the bar on each rod, and which of them a
// figure's moves take along and in which direction.
class FigureBeads {
 public:
  // The small board of the addition lessons has three rods: their examples stay below 1000.
  static constexpr int kRods = 3;
  static constexpr int kMaxValue = 999;
  // A wide board, for products and dividends, has up to nine rods.
  static constexpr int kMaxRods = 9;

  enum class Direction { None, Up, Down };

  struct Rod {
    bool five = false;  // the five-bead against the bar
    int ones = 0;       // one-beads against the bar, 0 to 4
    // The arrow each bead carries in the figure: five-bead, then one-beads 0 (nearest the bar)
    // to 3.
    Direction fiveMove = Direction::None;
    std::array<Direction, 4> oneMoves{};
  };

  // The beads of `value` on a board of `rods` rods (kRods to kMaxRods) whose unit point is on
  // rod `unitRod`, nothing highlighted. Digits past the board's rods are not shown.
  static FigureBeads OfValue(int value, int rods = kRods, int unitRod = 0);
  // The largest value a board of `rods` rods shows.
  static int MaxValue(int rods);

  // The value the beads show.
  int Value() const;
  int rodCount() const { return rodCount_; }
  // The rod of the unit point the figure's work is read at; the board's dots stand on it and on
  // every third rod from it. The small board has only the dot of its units.
  int unitRod() const { return unitRod_; }
  // The figure shows the sweep along the bar that clears the board.
  bool sweep() const { return sweep_; }
  const Rod& rod(int index) const { return rods_.at(static_cast<size_t>(index)); }

  // Makes one move, marking the beads it moves in the direction they travel. Returns why the
  // move is impossible (no such rod or beads, or a bead already moved in this figure), or
  // nothing when it was made.
  std::optional<std::string> Move(const BeadMove& move);

  // The figure's value with its moves marked (on the beads where they stand before moving) and
  // the value after them; the first impossible move is reported instead.
  struct Marked;
  static Marked Mark(const Figure& figure);

 private:
  std::array<Rod, kMaxRods> rods_{};
  int rodCount_ = kRods;
  int unitRod_ = 0;
  bool sweep_ = false;
};

struct FigureBeads::Marked {
  FigureBeads drawn;  // the figure's value, with the moved beads marked
  int after = 0;
  std::optional<std::string> error;
};

// "ones +5", "tens -3", "rod4 +1": a move as the content files write it.
std::string DescribeMove(const BeadMove& move);

}  // namespace zorvella
