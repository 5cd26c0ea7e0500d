/*
 * Drags the five-bead of column 2 by set distances and checks both phases. While held, the bead
 * follows the finger within its limits and the board's value stays as it was; on release it
 * commits or snaps back, and flag, value and height must agree.
 */
#include <algorithm>
#include <vector>

#include "AbacusTest.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanDama5.h"

namespace zorvella {
namespace {

struct FiveBeadDrag {
  const char* what;
  bool startCounted;
  float dy;  // screen units, negative toward the bar
  bool expectedCounted;
};

// The five-bead commits once it moved more than 4 units: down past 44, or up past 10.
const std::vector<FiveBeadDrag> kFiveBeadDrags = {
    {"down to 40 counts", false, -8.0f, true},
    {"down to 43 counts", false, -5.0f, true},
    {"down to exactly 44 snaps back", false, -4.0f, false},
    {"down to 45 snaps back", false, -3.0f, false},
    {"up to 11 uncounts", true, 5.0f, false},
    {"up to exactly 10 snaps back", true, 4.0f, true},
    {"up to 9 snaps back", true, 3.0f, true},
    {"pushed up from rest stays at rest", false, 20.0f, false},
    {"pulled down from the bar stays counted", true, -20.0f, true},
    {"far past the bar clamps at 6 and counts", false, -1000.0f, true},
    {"far past the top clamps at 48 and uncounts", true, 1000.0f, false},
};

TEST_F(AbacusTest, FiveBeadDragsCommitOrSnapBack) {
  for (const FiveBeadDrag& drag : kFiveBeadDrags) {
    SCOPED_TRACE(drag.what);
    // Each case starts from an empty board, so only column 2 adds to the value: 500 when its
    // five-bead counts.
    abacus.board().ResetSoroban();
    abacus.SetColumn(2, drag.startCounted ? 5 : 0);
    const float start = abacus.FiveBeadHeight(2);
    ASSERT_EQ(start, drag.startCounted ? SorobanDama5::MIN_LOCAL_Y : SorobanDama5::MAX_LOCAL_Y);

    abacus.Press(0, abacus.FiveBeadPoint(2));
    abacus.MoveBy(0, drag.dy);
    EXPECT_TRUE(abacus.FiveBead(2).IsPushed());
    EXPECT_FLOAT_EQ(abacus.FiveBeadHeight(2), std::clamp(start + drag.dy, SorobanDama5::MIN_LOCAL_Y,
                                                         SorobanDama5::MAX_LOCAL_Y));
    EXPECT_EQ(abacus.Value(), drag.startCounted ? 500 : 0) << "flags change only at release";
    abacus.Lift(0);

    EXPECT_FALSE(abacus.FiveBead(2).IsPushed());
    EXPECT_EQ(abacus.FiveBead(2).isAdded, drag.expectedCounted);
    EXPECT_EQ(abacus.Value(), drag.expectedCounted ? 500 : 0);
    // A released bead ends exactly at 6 or 48, not where the finger left it: a drag of -5 reaches
    // 48 - 5 = 43, past 44, and the release puts it at 6.
    EXPECT_EQ(abacus.FiveBeadHeight(2),
              drag.expectedCounted ? SorobanDama5::MIN_LOCAL_Y : SorobanDama5::MAX_LOCAL_Y);
  }
}

}  // namespace
}  // namespace zorvella
