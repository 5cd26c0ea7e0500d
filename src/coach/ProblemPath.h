#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "coach/MovePlanner.h"

namespace zorvella::coach {

// What the coach shows for the board as it stands.
struct CoachCue {
  enum class Kind {
    None,    // no problem laid
    Move,    // light `moves[0]`, the next move of row `row`
    Undo,    // the board left the path: light `moves`, which bring it back
    Answer,  // the whole problem is on the board: point at the answer button
  };
  Kind kind = Kind::None;
  int row = 0;            // the row being entered (Move, Undo)
  bool rowStart = false;  // Move: the board shows the rows before `row`; point at its number
  const CoachStep* step = nullptr;  // Move: the digit step the lit move belongs to
  MoveRole role;                    // Move: what the lit move does inside that step
  MoveList moves;
};

// Follows a learner through one problem: the path of every row's planned moves from an empty
// board, and which point of it the board shows. A board that matches a point ahead moves the
// learner on (the nearest ahead first, so any way of reaching a total counts), one that matches
// a point behind takes them back there, and one that matches none is off the path: the cue then
// undoes the fewest bead groups that bring it to a point, the learner's own point first.
class ProblemPath {
 public:
  // An exam's ten-row みとり算, and a division of three quotient digits by three divisor digits:
  // the dividend and twelve steps.
  static constexpr int kMaxRows = 16;

  // Lays the path of `rows` (the first is set, the others added or taken away). Returns false,
  // laying nothing, when there are no rows or too many, or a row cannot be planned.
  bool Lay(std::span<const int32_t> rows);
  void Clear();
  bool laid() const { return rowCount_ > 0; }
  int rowCount() const { return rowCount_; }
  const RowPlan& plan(int row) const { return plans_[static_cast<size_t>(row)]; }

  // Reads the board and returns what to show; allocates nothing. Laying may allocate.
  const CoachCue& Follow(int32_t board);
  const CoachCue& cue() const { return cue_; }

  // A board on the path: row `row` entered up to move `next`. A point of the other order of a
  // pair (`swapped`) has move `next + 1` made and `next` still to make. The last point, of row
  // rowCount(), is the finished problem.
  struct Point {
    int32_t value = 0;
    int16_t row = 0;
    int16_t next = 0;
    bool swapped = false;
    // The moves of its row made at this point.
    int MovesMade() const { return next + (swapped ? 1 : 0); }
  };
  const Point& point(int index) const { return points_.at(static_cast<size_t>(index)); }
  int pointCount() const { return static_cast<int>(points_.size()); }
  // The point the learner last stood on, and whether the board now stands off the path.
  int at() const { return at_; }
  bool offPath() const { return cue_.kind == CoachCue::Kind::Undo; }

 private:
  void AddPoint(const Point& point);
  void CueAt(int index);
  void CueUndo(int32_t board);

  // Sized when a problem is laid, and kept: following the board allocates nothing.
  std::vector<RowPlan> plans_;
  int rowCount_ = 0;
  std::vector<Point> points_;
  int at_ = 0;  // the point the learner last stood on
  CoachCue cue_;
};

}  // namespace zorvella::coach
