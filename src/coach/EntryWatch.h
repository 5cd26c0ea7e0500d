#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "coach/ProblemPath.h"

namespace zorvella::coach {

// How one row of a problem was entered on the board.
struct RowEntry {
  enum class Way : uint8_t {
    Unseen,      // a jump or a detour ran across the row's end: nothing shows the row alone
    Unfinished,  // not every move of the row was made when the problem was answered
    OwnMoves,    // every move of the row made one at a time on the path, in a taught order
    Jumped,      // the row's total set in one change of several moves (worked in the head)
    OtherRoute,  // the row's total reached off the path: another way round the beads
  };

  // One bit per move of the row, counted in the order the row's moves are made.
  uint64_t own = 0;    // made one at a time on the path
  uint64_t lit = 0;    // of those, made while the coach lit the board
  uint64_t other = 0;  // passed without being made: in a jump or off the path
  bool jumped = false;
  bool routed = false;
  bool spanned = false;
  int moveCount = 0;
  int faults = 0;     // moves that left the path and were set back
  int faultRod = -1;  // the rod of the step where the first of them left it; -1: none

  Way way() const;
  // The share of the row's moves that the coach had lit, 0 to 1.
  double LitShare() const;
};

// Watches a problem being entered: every change of the board's value is placed on the path of
// the problem's planned moves, and each row keeps how its moves were made. A change of one
// planned move is one move made; a change of several, or a detour off the path that comes back
// further on, passes moves without making them; a detour that comes back where it left (or
// before) is a wrong move set back, charged to the step it left from.
class EntryWatch {
 public:
  // Starts a problem of `rows` (the first set, the others added or taken away) on the board
  // `board` shows now. Returns false, watching nothing, when the rows cannot be planned.
  bool Lay(std::span<const int32_t> rows, int32_t board);
  void Clear();
  bool laid() const { return path_.laid(); }

  // Reads the board; `lit`: the coach lights the next move now. Allocates nothing.
  void Watch(int32_t board, bool lit);
  // The problem is answered with `board` on the board. A total that an earlier point of the
  // path shows too (7 - 2 - 3 passes 2 on the way to 7) leaves the watch there; answered, the
  // board stands for the finished problem, and the moves left were passed without being made.
  void Finish(int32_t board);

  int rowCount() const { return path_.rowCount(); }
  const RowEntry& row(int index) const { return rows_.at(static_cast<size_t>(index)); }
  const RowPlan& plan(int index) const { return path_.plan(index); }

 private:
  // The planned moves made at `point`, counted from the problem's start.
  int MovesAt(int point) const;
  int RowOfMove(int move) const;
  void Pass(int from, int to, bool detour);

  ProblemPath path_;
  std::array<RowEntry, ProblemPath::kMaxRows> rows_{};
  std::array<int, ProblemPath::kMaxRows + 1> rowStart_{};
  int32_t last_ = -1;
  int leftAt_ = -1;  // the point a detour left the path from; -1 on the path
};

}  // namespace zorvella::coach
