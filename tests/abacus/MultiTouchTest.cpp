#include <cmath>
#include <initializer_list>
#include <span>
#include <vector>

#include "AbacusTest.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanDama5.h"
#include "abacus/sorobanDama1.h"

namespace zorvella {
namespace {

TEST_F(AbacusTest, AOneBeadInADragLocksTheOtherOneBeadsOfItsColumnUntilReleased) {
  abacus.Press(0, abacus.OneBeadPoint(0, 1));
  abacus.Press(1, abacus.OneBeadPoint(0, 3));
  EXPECT_TRUE(abacus.OneBead(0, 1).IsSelected());
  EXPECT_FALSE(abacus.OneBead(0, 3).IsSelected());
  for (int k : {0, 2, 3}) EXPECT_TRUE(abacus.OneBead(0, k).IsControled()) << "bead " << k;

  // The locked bead ignores its finger; the grabbed one follows its own.
  abacus.MoveBy(1, 10.0f);
  EXPECT_EQ(abacus.OneBeadHeight(0, 3), abacus.OneBead(0, 3).MIN_LOCAL_Y);
  abacus.MoveBy(0, abacus.OneBeadTravel(0, 1));
  abacus.Lift(0);
  EXPECT_EQ(abacus.Value(), 2);
  for (int k : {0, 2, 3}) EXPECT_FALSE(abacus.OneBead(0, k).IsControled()) << "bead " << k;

  // The finger that was refused stays refused until it enters the bead anew.
  abacus.MoveBy(1, 1.0f);
  EXPECT_FALSE(abacus.OneBead(0, 3).IsSelected());
  abacus.Lift(1);
  abacus.DragOneBead(0, 3, abacus.OneBeadTravel(0, 3), 1);
  EXPECT_EQ(abacus.Value(), 4);
}

TEST_F(AbacusTest, ASecondFingerEnteringADraggedOneBeadTakesItOver) {
  abacus.Press(0, abacus.OneBeadPoint(0, 0));
  // Clamped at the bar, with the finger on the bar above it, where there is no other bead.
  abacus.MoveBy(0, 70.0f);
  abacus.Press(1, abacus.OneBeadPoint(0, 0));
  abacus.MoveBy(1, -10.0f);
  EXPECT_FLOAT_EQ(abacus.OneBeadHeight(0, 0), abacus.OneBead(0, 0).MAX_LOCAL_Y - 10.0f);
  abacus.MoveBy(0, 5.0f);
  EXPECT_FLOAT_EQ(abacus.OneBeadHeight(0, 0), abacus.OneBead(0, 0).MAX_LOCAL_Y - 10.0f)
      << "the first finger no longer drives it";
  abacus.Lift(1);
  EXPECT_EQ(abacus.Value(), 1);
  abacus.Lift(0);
  EXPECT_EQ(abacus.Value(), 1);
}

TEST_F(AbacusTest, ASecondFingerEnteringADraggedFiveBeadIsIgnored) {
  abacus.Press(0, abacus.FiveBeadPoint(1));
  abacus.MoveBy(0, -10.0f);
  abacus.Press(1, abacus.FiveBeadPoint(1));
  abacus.MoveBy(1, 30.0f);
  EXPECT_FLOAT_EQ(abacus.FiveBeadHeight(1), SorobanDama5::MAX_LOCAL_Y - 10.0f);
  abacus.Lift(0);
  EXPECT_EQ(abacus.Value(), 50);
  abacus.Lift(1);
  EXPECT_EQ(abacus.Value(), 50);
}

TEST_F(AbacusTest, TwoFingersDragBeadsOfTwoColumnsEachFollowingItsOwn) {
  abacus.Press(0, abacus.OneBeadPoint(0, 1));
  abacus.Press(1, abacus.OneBeadPoint(1, 0));
  abacus.MoveBy(0, 15.0f);
  EXPECT_FLOAT_EQ(abacus.OneBeadHeight(0, 1), abacus.OneBead(0, 1).MIN_LOCAL_Y + 15.0f);
  EXPECT_FLOAT_EQ(abacus.OneBeadHeight(1, 0), abacus.OneBead(1, 0).MIN_LOCAL_Y);
  abacus.MoveBy(1, abacus.OneBeadTravel(1, 0));
  EXPECT_FLOAT_EQ(abacus.OneBeadHeight(0, 1), abacus.OneBead(0, 1).MIN_LOCAL_Y + 15.0f);
  EXPECT_FLOAT_EQ(abacus.OneBeadHeight(1, 0), abacus.OneBead(1, 0).MAX_LOCAL_Y);
  abacus.Lift(1);
  abacus.Lift(0);
  EXPECT_EQ(abacus.Value(), 12);
}

TEST_F(AbacusTest, TheFiveBeadAndAOneBeadOfOneColumnMoveTogether) {
  abacus.Press(0, abacus.FiveBeadPoint(2));
  abacus.Press(1, abacus.OneBeadPoint(2, 3));
  EXPECT_TRUE(abacus.FiveBead(2).IsPushed());
  EXPECT_TRUE(abacus.OneBead(2, 3).IsSelected());
  abacus.MoveBy(0, -abacus.FiveBeadTravel(2));
  abacus.MoveBy(1, abacus.OneBeadTravel(2, 3));
  abacus.Lift(0);
  abacus.Lift(1);
  EXPECT_EQ(abacus.Value(), 900);
}

TEST_F(AbacusTest, ADraggedFiveBeadFollowsItsFingerWhenAnEarlierTouchLeavesTheList) {
  abacus.Press(0, abacus.OneBeadPoint(3, 0));
  abacus.Press(1, abacus.FiveBeadPoint(3));
  abacus.Lift(0);  // the five-bead's finger moves to index 0 of the touch list
  abacus.MoveBy(1, -20.0f);
  EXPECT_FLOAT_EQ(abacus.FiveBeadHeight(3), SorobanDama5::MAX_LOCAL_Y - 20.0f);
  abacus.Lift(1);
  EXPECT_EQ(abacus.Value(), 5000);
}

// When the host loses its fingers (focus lost, a cleared list) no touch ever ends; the next
// step releases by the usual rule.
TEST_F(AbacusTest, ATouchListThatEmptiesWithoutAnEndReleasesTheBead) {
  abacus.Press(0, abacus.OneBeadPoint(0, 0));
  abacus.MoveBy(0, 10.0f);
  abacus.Press(1, abacus.FiveBeadPoint(1));
  abacus.MoveBy(1, -10.0f);
  host.DropAllTouches();
  host.Step();
  EXPECT_FALSE(abacus.OneBead(0, 0).IsSelected());
  EXPECT_FALSE(abacus.FiveBead(1).IsPushed());
  EXPECT_EQ(abacus.Value(), 51);
}

TEST_F(AbacusTest, ResetDuringAOneBeadDragEndsTheDrag) {
  abacus.Press(0, abacus.OneBeadPoint(0, 1));
  abacus.MoveBy(0, 10.0f);
  abacus.board().ResetSoroban();
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(abacus.OneBeadHeight(0, k), abacus.OneBead(0, k).MIN_LOCAL_Y);
    EXPECT_FALSE(abacus.OneBead(0, k).IsSelected());
    EXPECT_FALSE(abacus.OneBead(0, k).IsControled());
  }
  // The finger is still over bead 1, back at rest under it; without entering it anew it
  // drives nothing.
  abacus.MoveBy(0, -5.0f);
  EXPECT_EQ(abacus.OneBeadHeight(0, 1), abacus.OneBead(0, 1).MIN_LOCAL_Y);
  abacus.Lift(0);
  EXPECT_EQ(abacus.Value(), 0);
}

// A reset clears the five-bead's flags and puts it at rest, but its finger still holds it;
// the release then decides afresh, as a drag away from the bar.
TEST_F(AbacusTest, ResetDuringAFiveBeadDragLeavesTheDragRunning) {
  abacus.SetColumn(0, 5);
  abacus.Press(0, abacus.FiveBeadPoint(0));
  abacus.MoveBy(0, 2.0f);
  abacus.board().ResetSoroban();
  EXPECT_EQ(abacus.FiveBeadHeight(0), SorobanDama5::MAX_LOCAL_Y);
  EXPECT_FALSE(abacus.FiveBead(0).isAdded);
  EXPECT_TRUE(abacus.FiveBead(0).IsPushed());
  abacus.MoveBy(0, -10.0f);
  EXPECT_FLOAT_EQ(abacus.FiveBeadHeight(0), SorobanDama5::MAX_LOCAL_Y - 10.0f);
  abacus.Lift(0);
  EXPECT_EQ(abacus.FiveBeadHeight(0), SorobanDama5::MAX_LOCAL_Y);
  EXPECT_EQ(abacus.Value(), 0);
}

// A broken device may report a finger at a finite number of pixels far past any screen. On a
// screen smaller than the reference space such a point lies past the largest float in board
// units; held there for two frames it would move the beads by infinity minus infinity. Every
// height stays a number, and the drags end at the far ends as any drag past them does.
TEST(BeadDragOnAScaledScreenTest, FingersReportedFarPastTheScreenDragTheBeadsToTheirEnds) {
  for (const Vector2 screen : {Vector2{720, 1280}, Vector2{360, 640}}) {
    HeadlessHost::Options options;
    options.screenSize = screen;
    HeadlessHost host{BuildApplicationScene, options};
    BoardDriver abacus{host};
    host.Step();
    // Pixels go to the scene as a host delivers them, without the headless host's mapping.
    const auto frame = [&](std::initializer_list<PointerSample> samples) {
      FrameInput input;
      input.screenSize = screen;
      input.pointers = std::span<const PointerSample>(samples.begin(), samples.size());
      host.scene().Frame(input, 1.0f / 60.0f);
    };
    const Camera& camera = host.scene().camera();
    const Vector2 one = abacus.OneBeadPoint(3, 0);
    const Vector2 five = abacus.FiveBeadPoint(4);
    const float x1 = camera.WorldToScreenPoint({one.x, one.y, 0}).x;
    const float x5 = camera.WorldToScreenPoint({five.x, five.y, 0}).x;
    frame({{0, PointerAction::Down, camera.WorldToScreenPoint({one.x, one.y, 0})},
           {1, PointerAction::Down, camera.WorldToScreenPoint({five.x, five.y, 0})}});
    for (const float far : {3.0e38f, 3.2e38f, 3.2e38f}) {
      frame({{0, PointerAction::Move, {x1, far}}, {1, PointerAction::Move, {x5, -far}}});
      EXPECT_TRUE(std::isfinite(abacus.OneBeadHeight(3, 0))) << screen.x;
      EXPECT_TRUE(std::isfinite(abacus.FiveBeadHeight(4))) << screen.x;
    }
    frame({{0, PointerAction::Up, {x1, 3.2e38f}}, {1, PointerAction::Up, {x5, -3.2e38f}}});
    frame({});
    EXPECT_EQ(abacus.Value(), 51000) << screen.x;
  }
}

}  // namespace
}  // namespace zorvella
