/*
 * Follows the board's values along the planned path and records, for each row, how its moves were
 * made. Lay comes first; each Watch then compares where the path stood with where it stands now,
 * and Finish settles what the final board leaves open. Moves are numbered through the whole
 * problem, and a row's start turns that number into a bit of the row's masks.
 */
#include "coach/EntryWatch.h"

#include <bit>

namespace zorvella::coach {

namespace {

uint64_t Bit(int index) { return uint64_t{1} << index; }

// Shifting a 64-bit value by 64 is undefined, so the full mask is given directly.
uint64_t AllOf(int count) { return count >= 64 ? ~uint64_t{0} : Bit(count) - 1; }

}  // namespace

RowEntry::Way RowEntry::way() const {
  const uint64_t all = AllOf(moveCount);
  if (spanned) return Way::Unseen;
  // Tested before the other marks, so a move first jumped over and later made singly still counts
  // as the learner's own.
  if ((own & all) == all) return Way::OwnMoves;
  if (((own | other) & all) != all) return Way::Unfinished;
  return routed ? Way::OtherRoute : Way::Jumped;
}

double RowEntry::LitShare() const {
  if (moveCount == 0) return 0.0;
  return static_cast<double>(std::popcount(lit & AllOf(moveCount))) / moveCount;
}

bool EntryWatch::Lay(std::span<const int32_t> rows, int32_t board) {
  Clear();
  if (!path_.Lay(rows)) return false;
  for (int r = 0; r < path_.rowCount(); ++r) {
    // Rows of 3 and 2 moves give starts of 0, 3 and 5, the last entry being the total.
    rows_[static_cast<size_t>(r)].moveCount = path_.plan(r).moves.size();
    rowStart_[static_cast<size_t>(r) + 1] =
        rowStart_[static_cast<size_t>(r)] + path_.plan(r).moves.size();
  }
  // A board that does not start on the path (left from the page before) is no wrong move: the
  // watch starts where it stands.
  last_ = board;
  path_.Follow(board);
  return true;
}

void EntryWatch::Clear() {
  path_.Clear();
  rows_ = {};
  rowStart_ = {};
  last_ = -1;
  leftAt_ = -1;
}

int EntryWatch::MovesAt(int point) const {
  const ProblemPath::Point& p = path_.point(point);
  return rowStart_[static_cast<size_t>(p.row)] + p.MovesMade();
}

int EntryWatch::RowOfMove(int move) const {
  int row = 0;
  while (row + 1 < path_.rowCount() && rowStart_[static_cast<size_t>(row) + 1] <= move) ++row;
  return row;
}

void EntryWatch::Watch(int32_t board, bool lit) {
  if (!laid() || board == last_) return;
  last_ = board;
  const bool wasOff = path_.offPath();
  const int from = leftAt_ >= 0 ? leftAt_ : path_.at();
  path_.Follow(board);
  if (path_.offPath()) {
    // Holds the point where the path was first left, however long the detour. A watch that began
    // off the path has none, so coming onto it is no detour.
    if (!wasOff) leftAt_ = from;
    return;
  }
  const bool detour = leftAt_ >= 0;
  leftAt_ = -1;
  const int to = path_.at();
  const int made = MovesAt(from);
  const int reached = MovesAt(to);
  if (reached <= made) {
    // Back where the detour left, or behind it: the move that left the path was wrong.
    const ProblemPath::Point& left = path_.point(from);
    if (!detour || left.row >= rowCount()) return;
    RowEntry& entry = rows_[static_cast<size_t>(left.row)];
    if (entry.faults++ == 0) entry.faultRod = path_.plan(left.row).StepOf(left.next).rod;
    return;
  }
  if (!detour && reached == made + 1) {
    const int row = RowOfMove(made);
    RowEntry& entry = rows_[static_cast<size_t>(row)];
    const uint64_t bit = Bit(made - rowStart_[static_cast<size_t>(row)]);
    entry.own |= bit;
    entry.lit = lit ? entry.lit | bit : entry.lit & ~bit;
    return;
  }
  Pass(made, reached, detour);
}

void EntryWatch::Finish(int32_t board) {
  if (!laid()) return;
  Watch(board, false);
  const int end = path_.pointCount() - 1;
  // When the last rows cancel out, the board can show the final value while the path still stands
  // earlier; the moves between are then recorded as passed over.
  if (path_.at() == end || board != path_.point(end).value) return;
  Pass(MovesAt(path_.at()), MovesAt(end), path_.offPath());
}

void EntryWatch::Pass(int from, int to, bool detour) {
  const int firstRow = RowOfMove(from);
  const int lastRow = RowOfMove(to - 1);
  for (int move = from; move < to; ++move) {
    const int row = RowOfMove(move);
    RowEntry& entry = rows_[static_cast<size_t>(row)];
    entry.other |= Bit(move - rowStart_[static_cast<size_t>(row)]);
    (detour ? entry.routed : entry.jumped) = true;
    // One change covering moves of several rows does not show how each was entered, so they read
    // unseen.
    if (firstRow != lastRow) entry.spanned = true;
  }
}

}  // namespace zorvella::coach
