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
  // Figures have three rods: every lesson's example stays below 1000.
  static constexpr int kRods = 3;
  static constexpr int kMaxValue = 999;

  enum class Direction { None, Up, Down };

  struct Rod {
    bool five = false;  // the five-bead against the bar
    int ones = 0;       // one-beads against the bar, 0 to 4
    // The arrow each bead carries in the figure: five-bead, then one-beads 0 (nearest the bar)
    // to 3.
    Direction fiveMove = Direction::None;
    std::array<Direction, 4> oneMoves{};
  };

  // The beads of `value` (0 to kMaxValue), nothing highlighted.
  static FigureBeads OfValue(int value);

  // The value the beads show.
  int Value() const;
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
  std::array<Rod, kRods> rods_{};
  bool sweep_ = false;
};

struct FigureBeads::Marked {
  FigureBeads drawn;  // the figure's value, with the moved beads marked
  int after = 0;
  std::optional<std::string> error;
};

// "ones +5", "tens -3": a move as the content files write it.
std::string DescribeMove(const BeadMove& move);

}  // namespace zorvella
