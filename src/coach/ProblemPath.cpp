/*
 * Expands a problem's rows into the list of board values a learner passes through, then matches
 * each board read against that list. Lay fills the points and row plans and must succeed before
 * Follow has anything to match. Follow moves the learner's index and refills one shared cue,
 * through CueAt for a matched board and CueUndo for one that matches nothing.
 */
#include "coach/ProblemPath.h"

#include <cstdlib>

namespace zorvella::coach {

bool ProblemPath::Lay(std::span<const int32_t> rows) {
  Clear();
  if (rows.empty() || rows.size() > static_cast<size_t>(kMaxRows)) return false;
  if (plans_.size() < rows.size()) plans_.resize(rows.size());
  int32_t total = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    RowPlan& plan = plans_[r];
    if (!MovePlanner::PlanRow(total, rows[r], plan)) {
      Clear();
      return false;
    }
    BoardDigits board = BoardDigits::Of(total);
    const int16_t row = static_cast<int16_t>(r);
    for (int m = 0; m < plan.moves.size(); ++m) {
      AddPoint({static_cast<int32_t>(board.Value()), row, static_cast<int16_t>(m), false});
      // Two moves that may be made in either order give one extra point, with move m + 1 done and
      // move m still to do. Working on a copy keeps the main path's board untouched.
      if (plan.swapsWithNext[static_cast<size_t>(m)]) {
        BoardDigits other = board;
        other.Move(plan.moves[m + 1]);
        AddPoint({static_cast<int32_t>(other.Value()), row, static_cast<int16_t>(m), true});
      }
      board.Move(plan.moves[m]);
    }
    total = plan.total;
  }
  rowCount_ = static_cast<int>(rows.size());
  // The finished problem: every row entered.
  AddPoint({total, static_cast<int16_t>(rowCount_), 0, false});
  return true;
}

void ProblemPath::Clear() {
  rowCount_ = 0;
  points_.clear();
  at_ = 0;
  cue_ = CoachCue{};
}

void ProblemPath::AddPoint(const Point& point) { points_.push_back(point); }

const CoachCue& ProblemPath::Follow(int32_t board) {
  if (!laid()) {
    cue_ = CoachCue{};
    return cue_;
  }
  int found = -1;
  // Values can repeat: rows 5 and -5 show 0 at the start and again at the end. Checking the
  // current point first keeps an untouched board from counting as finished.
  if (points_[static_cast<size_t>(at_)].value == board) found = at_;
  for (int i = at_ + 1; found < 0 && i < static_cast<int>(points_.size()); ++i) {
    if (points_[static_cast<size_t>(i)].value == board) found = i;
  }
  for (int i = at_ - 1; found < 0 && i >= 0; --i) {
    if (points_[static_cast<size_t>(i)].value == board) found = i;
  }
  if (found < 0) {
    CueUndo(board);
  } else {
    at_ = found;
    CueAt(found);
  }
  return cue_;
}

void ProblemPath::CueAt(int index) {
  const Point& point = points_[static_cast<size_t>(index)];
  cue_ = CoachCue{};
  cue_.row = point.row;
  // The last point's row is one past the last planned row, so this must return before plans_ is
  // indexed.
  if (point.row == rowCount_) {
    cue_.kind = CoachCue::Kind::Answer;
    return;
  }
  const RowPlan& plan = plans_[static_cast<size_t>(point.row)];
  cue_.kind = CoachCue::Kind::Move;
  cue_.rowStart = point.next == 0 && !point.swapped;
  cue_.step = &plan.StepOf(point.next);
  cue_.role = plan.roles[static_cast<size_t>(point.next)];
  cue_.moves.push_back(plan.moves[point.next]);
}

void ProblemPath::CueUndo(int32_t board) {
  // The nearest point by bead groups to set back; among equals, the one nearest the learner's.
  const int count = static_cast<int>(points_.size());
  int best = at_;
  int bestScore = -1;
  for (int i = 0; i < count; ++i) {
    // The offset from at_ stays below count, so distance decides and nearness only breaks ties.
    // With 10 points and at_ 4, distance 1 at point 9 scores 15 and beats distance 2 at point 4,
    // which scores 20.
    const int score = MovePlanner::Distance(board, points_[static_cast<size_t>(i)].value) * count +
                      std::abs(i - at_);
    if (bestScore < 0 || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  cue_ = CoachCue{};
  cue_.kind = CoachCue::Kind::Undo;
  cue_.row = points_[static_cast<size_t>(best)].row;
  MovePlanner::PlanDifference(board, points_[static_cast<size_t>(best)].value, cue_.moves);
}

}  // namespace zorvella::coach
