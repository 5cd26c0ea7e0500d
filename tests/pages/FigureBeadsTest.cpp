/*
 * Checks the beads behind a figure: a value is split into a five-bead and a count of one-beads on
 * each rod, single moves change that state or are refused, and marking a figure's moves keeps the
 * starting beads while working out the value they lead to. The tests start from plain numbers and
 * read the outcome back as rods or as a value.
 */
#include <gtest/gtest.h>

#include "pages/FigureBeads.h"

namespace zorvella {
namespace {

using Direction = FigureBeads::Direction;

TEST(FigureBeads, ShowsEachDigitWithTheFiveBeadAndOneBeads) {
  const FigureBeads beads = FigureBeads::OfValue(907);
  EXPECT_TRUE(beads.rod(0).five);
  EXPECT_EQ(beads.rod(0).ones, 2);
  EXPECT_FALSE(beads.rod(1).five);
  EXPECT_EQ(beads.rod(1).ones, 0);
  EXPECT_TRUE(beads.rod(2).five);
  EXPECT_EQ(beads.rod(2).ones, 4);
  EXPECT_EQ(beads.Value(), 907);
}

// A move is one finger movement that the beads as they stand allow.
TEST(FigureBeads, MakesOnlyTheMovesTheBeadsAllow) {
  struct Case {
    int value;
    BeadMove move;
    int after;  // -1: refused
  };
  // A move is {rod, amount} with the units on rod 0: 5 or -5 takes the five-bead, a smaller amount
  // that many one-beads. Nothing carries, so 90 refuses {1, 1}: the tens rod already has its four
  // one-beads at the bar.
  const Case cases[] = {
      {0, {0, 4}, 4},  {1, {0, 4}, -1}, {4, {0, -4}, 0},  {3, {0, -4}, -1}, {2, {0, 5}, 7},
      {7, {0, 5}, -1}, {7, {0, -5}, 2}, {2, {0, -5}, -1}, {9, {1, 1}, 19},  {90, {1, 1}, -1},
      {0, {3, 1}, -1}, {0, {0, 0}, -1}, {0, {0, 6}, -1},  {50, {1, -5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " then " + DescribeMove(c.move));
    FigureBeads beads = FigureBeads::OfValue(c.value);
    const auto refused = beads.Move(c.move);
    if (c.after < 0) {
      EXPECT_TRUE(refused.has_value());
      EXPECT_EQ(beads.Value(), c.value);
    } else {
      EXPECT_FALSE(refused.has_value()) << *refused;
      EXPECT_EQ(beads.Value(), c.after);
    }
  }
}

TEST(FigureBeads, MarksTheBeadsAMoveTakesWhereTheyStandBefore) {
  Figure figure;
  figure.value = 7;  // five-bead and one-beads 0 and 1 at the bar
  figure.moves = {{0, -5}, {0, 1}, {1, 1}};
  const FigureBeads::Marked marked = FigureBeads::Mark(figure);
  ASSERT_FALSE(marked.error);
  // 7 - 5 + 1 + 10 is 13, yet the drawn beads stay at 7, since the marks show what is about to
  // move.
  EXPECT_EQ(marked.after, 13);
  EXPECT_EQ(marked.drawn.Value(), 7);
  const FigureBeads::Rod& ones = marked.drawn.rod(0);
  EXPECT_EQ(ones.fiveMove, Direction::Up);
  EXPECT_EQ(ones.oneMoves, (std::array<Direction, 4>{Direction::None, Direction::None,
                                                     Direction::Up, Direction::None}));
  EXPECT_EQ(marked.drawn.rod(1).oneMoves[0], Direction::Up);

  figure.value = 8;
  figure.moves = {{0, -2}};  // the two one-beads farthest from the bar go down
  EXPECT_EQ(FigureBeads::Mark(figure).drawn.rod(0).oneMoves,
            (std::array<Direction, 4>{Direction::None, Direction::Down, Direction::Down,
                                      Direction::None}));
}

}  // namespace
}  // namespace zorvella
