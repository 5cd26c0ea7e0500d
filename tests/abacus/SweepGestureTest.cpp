/*
 * Feeds hand-made finger paths to the sweep recogniser, without a scene or a board. A touch is
 * announced with its landing point and then moved point by point, and the move that completes a
 * sweep is the one that returns true. The tests cover which strokes qualify, that one touch sweeps
 * at most once, and that fingers do not disturb each other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "abacus/SweepGesture.h"

namespace zorvella {
namespace {

// Paths are measured from the middle of the bar, so a landing at x -280 is still on the board and
// one at -281 is beside it.
constexpr float kHalfWidth = 280.0f;

struct Path {
  const char* what;
  std::vector<Vector2> points;  // the first is the landing
  bool sweeps;
};

// Which move, if any, completes the sweep: -1 for none.
int SweepAt(SweepGesture& gesture, const std::vector<Vector2>& points, int finger = 0) {
  // The landing only starts the touch and cannot complete a sweep, so a hit is index 1 or higher
  // and callers test for >= 0.
  gesture.Began(finger, points.front());
  for (size_t i = 1; i < points.size(); ++i) {
    if (gesture.Moved(finger, points[i])) return static_cast<int>(i);
  }
  return -1;
}

// Points from `x0` to `x1` at height `y`, in steps of about 20 units.
std::vector<Vector2> Along(float x0, float x1, float y) {
  std::vector<Vector2> points;
  // The added step keeps the count above zero for short paths. From -240 to 240 it gives 25 steps
  // of 19.2 units, and the last point falls on x1, which the cases at the exact span rely on.
  const int steps = static_cast<int>(std::abs(x1 - x0) / 20.0f) + 1;
  for (int i = 0; i <= steps; ++i) {
    points.push_back({x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(steps), y});
  }
  return points;
}

TEST(SweepGestureTest, OnlyARightwardStrokeAlongTheBarOfMostOfTheBoardSweeps) {
  constexpr float kSpan = SweepGesture::kSpan;
  constexpr float kBand = SweepGesture::kBand;
  const Path paths[] = {
      {"the whole bar, left to right", Along(-240, 240, 0), true},
      {"exactly the span", Along(-150, -150 + kSpan, 0), true},
      {"just short of the span", Along(-150, -150 + kSpan - 1, 0), false},
      {"right to left", Along(240, -240, 0), false},
      {"at the band's edge", Along(-240, 240, kBand), true},
      {"just outside the band", Along(-240, 240, kBand + 1), false},
      {"landing beside the board", Along(-kHalfWidth - 1, 240, 0), false},
      {"landing on the frame's edge", Along(-kHalfWidth, 240, 0), true},
      {"an ordinary drag down from a bead at the bar",
       {{-46, -20}, {-46, -30}, {-45, -45}, {-44, -62}, {-44, -80}},
       false},
      {"a drag that leaves the band and comes back",
       {{-240, 0}, {-200, 0}, {-150, 40}, {-100, 0}, {0, 0}, {100, 0}, {200, 0}},
       false},
      {"a stroke that turns back by more than a little",
       {{-240, 0}, {-100, 0}, {-140, 0}, {-60, 0}, {100, 0}, {200, 0}},
       false},
      {"a little jitter back on the way",
       {{-240, 0}, {-100, 0}, {-120, 0}, {40, 0}, {100, 0}},
       true},
  };
  for (const Path& path : paths) {
    // A fresh recogniser for each path, because these strokes are never ended and would leave
    // their state behind.
    SweepGesture gesture(kHalfWidth);
    EXPECT_EQ(SweepAt(gesture, path.points) >= 0, path.sweeps) << path.what;
  }
}

TEST(SweepGestureTest, ATouchSweepsOnceAndTheNextTouchMaySweepAgain) {
  SweepGesture gesture(kHalfWidth);
  const auto stroke = Along(-240, 240, 0);
  ASSERT_GE(SweepAt(gesture, stroke), 0);
  EXPECT_FALSE(gesture.Moved(0, {245, 0})) << "the same touch goes on";
  // Ending the touch is what lets the same finger number sweep again.
  gesture.Ended(0);
  EXPECT_GE(SweepAt(gesture, stroke), 0);
}

TEST(SweepGestureTest, FingersAreFollowedApart) {
  SweepGesture gesture(kHalfWidth);
  gesture.Began(1, {-240, 0});
  gesture.Began(2, {-240, 60});  // not on the bar
  // Finger 1 has covered 260 units at the last of these moves, which is not enough; the next one,
  // at x 40, makes it 280. Finger 2 moves along the bar too, but its landing above the bar rules
  // it out for good.
  for (float x = -220; x <= 20; x += 20) {
    EXPECT_FALSE(gesture.Moved(1, {x, 0}));
    EXPECT_FALSE(gesture.Moved(2, {x, 0}));
  }
  EXPECT_TRUE(gesture.Moved(1, {40, 0}));
  EXPECT_FALSE(gesture.Moved(2, {240, 0}));
}

}  // namespace
}  // namespace zorvella
