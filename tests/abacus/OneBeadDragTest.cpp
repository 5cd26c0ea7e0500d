/*
 * Drives one-beads with a single finger and checks both the heights during the drag and the digit
 * after it. Each drag runs as press, move, lift: the move shifts the grabbed bead and the beads in
 * its way, while the board's value changes only at the lift. A table covers the commit threshold
 * in both directions, a second test follows the pushed beads one by one, and the last repeats the
 * threshold on a screen of another size.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "AbacusTest.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"
#include "abacus/sorobanDama1.h"

namespace zorvella {
namespace {

struct OneBeadDrag {
  const char* what;
  int startDigit;  // the column before the drag, set by dragging
  // Counted from the bar: 0 is the nearest one-bead, 3 the farthest. Pushing bead 2 up therefore
  // takes 0 and 1 along and makes 3, and pulling bead 1 down from 4 takes 2 and 3 along and leaves
  // 1.
  int bead;
  float dy;  // screen units, positive toward the bar
  int expectedDigit;
};

// A move commits once the grabbed bead left its starting height by 4 units or more.
const std::vector<OneBeadDrag> kOneBeadDrags = {
    {"up by more than 4 commits and brings the beads above along", 0, 2, 4.5f, 3},
    {"up by exactly 4 commits", 0, 2, 4.0f, 3},
    {"up by less than 4 snaps back", 0, 2, 3.5f, 0},
    {"the farthest bead up counts all four", 0, 3, 42.0f, 4},
    {"up from a partly counted column adds the beads in between", 2, 3, 42.0f, 4},
    {"down by more than 4 uncounts it and the beads below", 4, 1, -4.5f, 1},
    {"down by exactly 4 commits", 4, 1, -4.0f, 1},
    {"down by less than 4 snaps back", 4, 1, -3.5f, 4},
    {"the nearest bead down clears the column", 3, 0, -42.0f, 0},
    {"a counted bead pushed toward the bar stays and cancels", 2, 0, 20.0f, 2},
    {"a resting bead pulled away from the bar stays and cancels", 2, 3, -20.0f, 2},
    {"far past the bar clamps and commits", 0, 3, 1000.0f, 4},
    {"far past the bottom clamps and commits", 4, 0, -1000.0f, 0},
    {"the five-bead is left alone", 7, 0, -42.0f, 5},
};

TEST_F(AbacusTest, OneBeadDragsCommitOrSnapBack) {
  for (const OneBeadDrag& drag : kOneBeadDrags) {
    SCOPED_TRACE(drag.what);
    // All cases share one board, so each starts by clearing what the last one left.
    abacus.board().ResetSoroban();
    abacus.SetColumn(0, drag.startDigit);
    ASSERT_EQ(abacus.Value(), drag.startDigit);
    sorobanDama1& grabbed = abacus.OneBead(0, drag.bead);
    // Must be read before the press, since the expected height is this start plus the finger's
    // travel, held within the bead's own range.
    const float start = abacus.OneBeadHeight(0, drag.bead);

    abacus.Press(0, abacus.OneBeadPoint(0, drag.bead));
    abacus.MoveBy(0, drag.dy);
    EXPECT_TRUE(grabbed.IsSelected());
    const float expectedHeight =
        std::clamp(start + drag.dy, grabbed.MIN_LOCAL_Y, grabbed.MAX_LOCAL_Y);
    EXPECT_FLOAT_EQ(abacus.OneBeadHeight(0, drag.bead), expectedHeight);
    EXPECT_EQ(abacus.Value(), drag.startDigit) << "flags change only at release";
    abacus.Lift(0);

    EXPECT_EQ(abacus.Value(), drag.expectedDigit);
    for (int k = 0; k < 4; ++k) {
      const sorobanDama1& bead = abacus.OneBead(0, k);
      // The remainder by 5 drops the five-bead: a digit of 3 wants beads 0 to 2 added, a digit of
      // 5 wants none.
      EXPECT_EQ(bead.isAdded, k < drag.expectedDigit % 5) << "bead " << k;
      EXPECT_EQ(abacus.OneBeadHeight(0, k), bead.isAdded ? bead.MAX_LOCAL_Y : bead.MIN_LOCAL_Y)
          << "bead " << k << " settles at one of its two heights";
      EXPECT_FALSE(bead.IsControled()) << "bead " << k;
    }
  }
}

TEST_F(AbacusTest, OneBeadPushesTheBeadsInItsWayAndClampsEachAtItsOwnEnd) {
  abacus.Press(0, abacus.OneBeadPoint(1, 2));
  abacus.MoveBy(0, 20.0f);
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(abacus.OneBeadHeight(1, k), abacus.OneBead(1, k).MIN_LOCAL_Y + 20.0f);
  }
  // The bead farther from the bar than the grabbed one is not in the way and stays at rest.
  EXPECT_FLOAT_EQ(abacus.OneBeadHeight(1, 3), abacus.OneBead(1, 3).MIN_LOCAL_Y);

  abacus.MoveBy(0, 1000.0f);
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(abacus.OneBeadHeight(1, k), abacus.OneBead(1, k).MAX_LOCAL_Y);
  }
  // Even with three beads clamped at the bar the board still reads 0; the lift turns them into 30,
  // as this is the tens column.
  EXPECT_EQ(abacus.Value(), 0);
  abacus.Lift(0);
  EXPECT_EQ(abacus.Value(), 30);

  // Down from bead 1: it and the counted bead below it go; bead 0 stays at the bar.
  abacus.Press(0, abacus.OneBeadPoint(1, 1));
  abacus.MoveBy(0, -1000.0f);
  EXPECT_FLOAT_EQ(abacus.OneBeadHeight(1, 0), abacus.OneBead(1, 0).MAX_LOCAL_Y);
  EXPECT_FLOAT_EQ(abacus.OneBeadHeight(1, 1), abacus.OneBead(1, 1).MIN_LOCAL_Y);
  EXPECT_FLOAT_EQ(abacus.OneBeadHeight(1, 2), abacus.OneBead(1, 2).MIN_LOCAL_Y);
  EXPECT_EQ(abacus.Value(), 30);
  abacus.Lift(0);
  EXPECT_EQ(abacus.Value(), 10);
}

// Fingers report pixels; the beads move in board units. On a larger, letterboxed screen the
// same board distances decide the same way.
TEST(OneBeadDragOnAScaledScreenTest, ThresholdsHoldInBoardUnits) {
  HeadlessHost::Options options;
  options.screenSize = {1200.0f, 1920.0f};
  HeadlessHost host{BuildApplicationScene, options};
  BoardDriver abacus{host};
  host.Step();
  abacus.DragOneBead(0, 0, 3.5f);
  EXPECT_EQ(abacus.Value(), 0);
  // The drag before snapped back, so this one starts from rest again and adds 1. The five-bead
  // then counts by moving down to the bar, hence the negative distance, and 1 + 5 gives 6.
  abacus.DragOneBead(0, 0, 4.5f);
  EXPECT_EQ(abacus.Value(), 1);
  abacus.DragFiveBead(0, -4.5f);
  EXPECT_EQ(abacus.Value(), 6);
}

}  // namespace
}  // namespace zorvella
