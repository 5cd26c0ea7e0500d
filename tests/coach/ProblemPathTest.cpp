// Following a learner through a problem from the board alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coach/ProblemPath.h"

namespace zorvella::coach {
namespace {

using Kind = CoachCue::Kind;
using Moves = std::vector<BeadMove>;

struct Expect {
  int32_t board;
  Kind kind;
  int row;
  bool rowStart;
  Moves moves;
};

void Walk(const std::vector<int32_t>& rows, const std::vector<Expect>& walk) {
  ProblemPath path;
  ASSERT_TRUE(path.Lay(rows));
  for (const Expect& e : walk) {
    SCOPED_TRACE("board " + std::to_string(e.board));
    const CoachCue& cue = path.Follow(e.board);
    EXPECT_EQ(cue.kind, e.kind);
    EXPECT_EQ(cue.row, e.row);
    EXPECT_EQ(cue.rowStart, e.rowStart);
    EXPECT_EQ(Moves(cue.moves.begin(), cue.moves.end()), e.moves);
    EXPECT_EQ(cue.step != nullptr, e.kind == Kind::Move);
  }
}

TEST(ProblemPath, LightsEachMoveAndPointsAtEachRowThenTheAnswer) {
  Walk({3, 4, -2}, {
                       {0, Kind::Move, 0, true, {{0, 3}}},
                       {3, Kind::Move, 1, true, {{0, 5}}},
                       {8, Kind::Move, 1, false, {{0, -1}}},
                       {7, Kind::Move, 2, true, {{0, -2}}},
                       {5, Kind::Answer, 3, false, {}},
                   });
}

TEST(ProblemPath, TakesAPairOfMovesInEitherOrder) {
  // The 5's friend with the friend out first, as the hint bubble words it.
  Walk({3, 4, -2}, {
                       {3, Kind::Move, 1, true, {{0, 5}}},
                       {2, Kind::Move, 1, false, {{0, 5}}},
                       {7, Kind::Move, 2, true, {{0, -2}}},
                   });
}

TEST(ProblemPath, ShowsWhatToUndoAfterAMoveOffThePath) {
  Walk({3, 4, -2}, {
                       {3, Kind::Move, 1, true, {{0, 5}}},
                       // One one-bead up instead of the five-bead down.
                       {4, Kind::Undo, 1, false, {{0, -1}}},
                       {3, Kind::Move, 1, true, {{0, 5}}},
                       // The five-bead down and one one-bead up too many.
                       {9, Kind::Undo, 1, false, {{0, -1}}},
                       {8, Kind::Move, 1, false, {{0, -1}}},
                   });
}

TEST(ProblemPath, FollowsTheLearnerBackAndAheadByTheBoardAlone) {
  Walk({9, 2, -4}, {
                       // The first row set before the coach started.
                       {9, Kind::Move, 1, true, {{0, -5}}},
                       // The second row made another way: its total counts.
                       {11, Kind::Move, 2, true, {{1, -1}}},
                       // Cleared back to the start.
                       {0, Kind::Move, 0, true, {{0, 5}}},
                       {7, Kind::Answer, 3, false, {}},
                   });
}

TEST(ProblemPath, LaysOnlyProblemsItCanPlan) {
  ProblemPath path;
  EXPECT_FALSE(path.Lay(std::vector<int32_t>{}));
  EXPECT_FALSE(path.Lay(std::vector<int32_t>{5, -7}));
  EXPECT_FALSE(path.laid());
  EXPECT_EQ(path.Follow(0).kind, Kind::None);
  EXPECT_FALSE(path.Lay(std::vector<int32_t>(ProblemPath::kMaxRows + 1, 1)));
  EXPECT_TRUE(path.Lay(std::vector<int32_t>{35, 17, 33, 15, -10}));
  EXPECT_EQ(path.rowCount(), 5);
}

}  // namespace
}  // namespace zorvella::coach
