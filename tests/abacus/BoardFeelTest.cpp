/*
 * Plays touches on the headless host's board and checks what follows: the clicks heard, the
 * board's value, the bead heights, the sweep and the undo. Columns count from the right, so column
 * 0 holds the units and a stroke to the right meets column 4 first. Sounds pile up in the host
 * until they are cleared, so a test drops the old ones before the action it listens to. After
 * changing the board directly, tests let a frame step pass before they look at the history or at a
 * button's state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "AbacusTest.h"
#include "abacus/BoardGeometry.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanDama5.h"
#include "abacus/SorobanFeel.h"
#include "abacus/SorobanParts.h"
#include "abacus/SweepGesture.h"
#include "abacus/sorobanDama1.h"
#include "platform/Button.h"
#include "platform/Scene.h"

namespace zorvella {
namespace {

class BoardFeelTest : public AbacusTest {
 protected:
  SorobanFeel& feel() { return *host.Object("BoardTools").GetComponent<SorobanFeel>(); }
  Button& undoButton() { return *host.Object("BoardTools/UndoButton").GetComponent<Button>(); }

  // The columns of the bead clicks played since the last look, in order.
  std::vector<int> Clicks() {
    std::vector<int> columns;
    for (const SoundEvent& event : host.sound().played()) {
      if (event.cue == SoundCue::BeadLanded) columns.push_back(event.column);
    }
    // Drops sounds of every cue, not just the bead clicks, so the next look starts from an empty
    // list.
    host.sound().Clear();
    return columns;
  }

  // The screen point `x`, `y` board units from the centre of the bar.
  Vector2 OnBar(float x, float y = 0.0f) {
    // The distance between two neighbouring columns, divided by their pitch in board units, gives
    // the scale. It serves for `y` too.
    const float scale =
        (abacus.FiveBeadPoint(0).x - abacus.FiveBeadPoint(1).x) / BoardGeometry::kColumnPitch;
    const Vector2 bar = host.CentreOf("Soroban/Bar");
    return bar + Vector2{x, y} * scale;
  }

  void Stroke(Vector2 from, Vector2 to) { host.Drag(0, from, to, 12); }

  void SettleRipple() {
    // Gives up after 60 steps, so a ripple that never ends fails the checks that follow instead of
    // hanging the test. Returns at once when nothing ripples.
    for (int i = 0; i < 60 && feel().Rippling(); ++i) host.Step();
  }

  // Rest is away from the bar: the five-bead at its highest place, the one-beads at their lowest.
  // The heights are compared exactly, so a bead that stops just short of home fails.
  void ExpectAllAtRest() {
    for (int c = 0; c < abacus.ColumnCount(); ++c) {
      EXPECT_EQ(abacus.FiveBeadHeight(c), SorobanDama5::MAX_LOCAL_Y) << "column " << c;
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(abacus.OneBeadHeight(c, k), abacus.OneBead(c, k).MIN_LOCAL_Y)
            << "column " << c << ", bead " << k;
      }
    }
  }
};

// The cases run in order on one board and build on each other: the first counts a one-bead of
// column 1, the fifth needs it at the bar, and the sixth takes it back. Reordering them changes
// the clicks they expect.
TEST_F(BoardFeelTest, AMoveThatCountsClicksOnceInItsColumnAndOneThatSnapsBackIsSilent) {
  const struct {
    const char* what;
    std::function<void(BoardDriver&)> move;
    std::vector<int> clicks;
  } cases[] = {
      {"a one-bead to the bar",
       [](BoardDriver& b) { b.DragOneBead(1, 0, b.OneBeadTravel(1, 0)); },
       {1}},
      {"three one-beads pushed along together",
       [](BoardDriver& b) { b.DragOneBead(2, 2, b.OneBeadTravel(2, 2)); },
       {2}},
      {"the five-bead to the bar",
       [](BoardDriver& b) { b.DragFiveBead(0, -b.FiveBeadTravel(0)); },
       {0}},
      {"a one-bead moved 3 units snaps back",
       [](BoardDriver& b) { b.DragOneBead(3, 0, 3.0f); },
       {}},
      {"a counted one-bead dragged toward the bar does not move",
       [](BoardDriver& b) { b.DragOneBead(1, 0, 10.0f); },
       {}},
      {"the same one-bead back to rest", [](BoardDriver& b) { b.DragOneBead(1, 0, -60.0f); }, {1}},
      {"two columns with two fingers",
       [](BoardDriver& b) {
         // Column 3 both moves and lifts before column 4, which gives the expected order 3, 4.
         b.Press(0, b.OneBeadPoint(3, 0));
         b.Press(1, b.OneBeadPoint(4, 0));
         b.MoveBy(0, b.OneBeadTravel(3, 0));
         b.MoveBy(1, b.OneBeadTravel(4, 0));
         b.Lift(0);
         b.Lift(1);
       },
       {3, 4}},
  };
  for (const auto& c : cases) {
    c.move(abacus);
    // Two more steps give a click that comes late, or a second one, time to be played and counted.
    host.Step(2);
    EXPECT_EQ(Clicks(), c.clicks) << c.what;
  }
}

TEST_F(BoardFeelTest, AFastMoveClicksLouderThanASlowOne) {
  // Moves the same bead over the same travel in `steps` equal parts, so only the speed differs
  // between calls.
  const auto strength = [&](int steps) {
    abacus.Press(0, abacus.OneBeadPoint(0, 0));
    const float travel = abacus.OneBeadTravel(0, 0);
    for (int i = 0; i < steps; ++i) abacus.MoveBy(0, travel / static_cast<float>(steps));
    abacus.Lift(0);
    // Heard in the frame step of the lift (or of the arrival at the bar) itself.
    const auto& played = host.sound().played();
    EXPECT_EQ(played.size(), 1u);
    // Without a sound, -1 takes the place of a strength, so `back()` is not called on an empty
    // list and the checks against 0.75 and 0 fail.
    const float s = played.empty() ? -1.0f : played.back().strength;
    host.sound().Clear();
    abacus.DragOneBead(0, 0, -60.0f);  // back to rest
    // The way back to rest clicks as well; left in the list, it would make the next call count
    // more than one sound.
    host.sound().Clear();
    return s;
  };
  const float flick = strength(1);
  const float slow = strength(30);
  EXPECT_GT(flick, 0.75f);
  EXPECT_GT(slow, 0.0f);
  EXPECT_LT(slow, 0.5f * flick);
}

TEST_F(BoardFeelTest, ASweepAlongTheBarClearsAtOnceAndItsBeadsSlideHomeLeftToRight) {
  abacus.SetValue(12034);
  host.sound().Clear();
  // The value is read before the ripple settles: the digits are gone while the beads are still
  // sliding.
  Stroke(OnBar(-240), OnBar(240));
  EXPECT_EQ(abacus.Value(), 0) << "the digits clear at once";
  EXPECT_TRUE(feel().Rippling());
  SettleRipple();
  EXPECT_FALSE(feel().Rippling());
  ExpectAllAtRest();
  // The empty column 2 makes no sound; the others click as the finger passes them.
  EXPECT_EQ(Clicks(), (std::vector<int>{4, 3, 1, 0}));
  EXPECT_FALSE(abacus.OneBead(0, 0).IsSelected());
  EXPECT_FALSE(abacus.FiveBead(0).IsPushed());
}

TEST_F(BoardFeelTest, WithLessMotionASweepPutsEveryBeadHomeAtOnce) {
  host.scene().SetReducedMotion(true);
  abacus.SetValue(12034);
  Stroke(OnBar(-240), OnBar(240));
  // One step in place of SettleRipple: with reduced motion no slide may be left to wait for.
  host.Step();
  EXPECT_FALSE(feel().Rippling());
  ExpectAllAtRest();
}

// Cases lie on both sides of each limit: 4 units past the span sweeps and 12 units short of it
// does not; 20 units off the bar's centre line still sweeps and 60 does not.
TEST_F(BoardFeelTest, OnlyAStrokeAlongTheBarOfMostOfTheBoardSweeps) {
  constexpr float kSpan = SweepGesture::kSpan;
  const struct {
    const char* what;
    Vector2 from, to;  // board units from the centre of the bar
    bool sweeps;
  } cases[] = {
      {"the whole bar", {-240, 0}, {240, 0}, true},
      {"from the left edge just past the span", {-230, 0}, {-230 + kSpan + 4, 0}, true},
      {"just short of the span", {-230, 0}, {-230 + kSpan - 12, 0}, false},
      {"right to left", {240, 0}, {-240, 0}, false},
      {"along the one-beads under the bar", {-240, -60}, {240, -60}, false},
      {"along the edge of the band", {-240, 20}, {240, 20}, true},
      {"a slanting stroke that leaves the bar", {-240, 0}, {240, 120}, false},
  };
  for (const auto& c : cases) {
    abacus.SetValue(506);
    host.sound().Clear();
    Stroke(OnBar(c.from.x, c.from.y), OnBar(c.to.x, c.to.y));
    SettleRipple();
    host.Step(2);
    if (c.sweeps) {
      EXPECT_EQ(abacus.Value(), 0) << c.what;
    } else {
      // Asks only that something stays counted, not that 506 is untouched, since a stroke that
      // does not sweep may still move beads.
      EXPECT_NE(abacus.Value(), 0) << c.what;
    }
    abacus.SetValue(0);
  }
}

TEST_F(BoardFeelTest, AnOrdinaryDragOfABeadAtTheBarIsNeverASweep) {
  abacus.SetValue(99999);
  // Down from the one-bead that stands against the bar, drifting sideways as a finger does.
  abacus.Press(0, abacus.OneBeadPoint(4, 0));
  // The twelve moves add up to 144 across and 72 down. The top one-bead pushes the three under it
  // along, so the leftmost digit goes from 9 to 5.
  for (int i = 0; i < 12; ++i) {
    host.TouchMove(0, abacus.FingerAt(0) + Vector2{12.0f, -6.0f});
    host.Step();
  }
  abacus.Lift(0);
  host.Step(2);
  EXPECT_FALSE(feel().Rippling());
  EXPECT_EQ(abacus.Value(), 59999) << "the drag took the four one-beads away, as ever";
}

// `values` holds 26 entries, the start and one after each move. Undo 1 must give values[24], which
// is 1111, and undo 20 gives values[5], which is 11111; the first five moves have dropped out of
// the history.
TEST_F(BoardFeelTest, UndoTakesBackTheLastTwentyMovesNewestFirst) {
  // 25 moves: a one-bead of each column in turn to the bar, then away again.
  std::vector<int32_t> values{abacus.Value()};
  for (int move = 0; move < 25; ++move) {
    const int column = move % 5;
    const bool up = (move / 5) % 2 == 0;
    abacus.DragOneBead(column, 0, up ? abacus.OneBeadTravel(column, 0) : -60.0f);
    values.push_back(abacus.Value());
  }
  host.Step();
  EXPECT_EQ(feel().HistorySize(), 20);
  for (int undo = 1; undo <= 20; ++undo) {
    ASSERT_TRUE(undoButton().interactable) << "undo " << undo;
    host.Tap("BoardTools/UndoButton");
    EXPECT_EQ(abacus.Value(), values[values.size() - 1 - static_cast<size_t>(undo)])
        << "undo " << undo;
  }
  host.Step();
  EXPECT_FALSE(undoButton().interactable);
  const int32_t oldest = abacus.Value();
  // Calls the feel directly, because the button is no longer interactable and a tap could not show
  // what a further undo does.
  feel().Undo();
  host.Step();
  EXPECT_EQ(abacus.Value(), oldest) << "a 21st undo has nothing to take back";
  EXPECT_EQ(oldest, values[5]);
}

TEST_F(BoardFeelTest, UndoTakesBackASweepWholeAndWaitsWhileAFingerHoldsABead) {
  abacus.SetValue(4321);
  Stroke(OnBar(-240), OnBar(240));
  SettleRipple();
  ASSERT_EQ(abacus.Value(), 0);

  // Takes the lowest one-bead of the empty column 4 and later brings it back the same 10 units, so
  // the held bead adds no move of its own and the sweep stays the newest entry.
  abacus.Press(0, abacus.OneBeadPoint(4, 3));
  abacus.MoveBy(0, 10.0f);
  feel().Undo();
  host.Step();
  EXPECT_EQ(abacus.Value(), 0) << "no undo under a finger";
  abacus.MoveBy(0, -10.0f);
  abacus.Lift(0);
  host.Step();

  host.sound().Clear();
  // The undo refused under the finger must not have used up the sweep's entry: this single tap
  // still brings back all four digits.
  host.Tap("BoardTools/UndoButton");
  EXPECT_EQ(abacus.Value(), 4321);
  // The columns put back click softly, the others not; and the button's own tick.
  EXPECT_EQ(Clicks(), (std::vector<int>{0, 1, 2, 3}));
  for (int c = 0; c < abacus.ColumnCount(); ++c) {
    const int digit = abacus.Column(c).GetValue();
    EXPECT_EQ(abacus.FiveBeadHeight(c),
              digit >= 5 ? SorobanDama5::MIN_LOCAL_Y : SorobanDama5::MAX_LOCAL_Y);
    for (int k = 0; k < 4; ++k) {
      const sorobanDama1& bead = abacus.OneBead(c, k);
      // The beads nearest the bar count first: for the digit 3 in column 2, beads 0 to 2 stand at
      // the bar and bead 3 rests.
      EXPECT_EQ(abacus.OneBeadHeight(c, k), k < digit % 5 ? bead.MAX_LOCAL_Y : bead.MIN_LOCAL_Y);
    }
  }
}

TEST_F(BoardFeelTest, AWindowClearingTheBoardEmptiesTheHistory) {
  abacus.SetValue(37);
  host.Step();
  ASSERT_TRUE(feel().CanUndo());
  // Resets the board itself rather than sweeping it, so the clearing must not become a move that
  // could be undone: 37 may not come back.
  abacus.board().ResetSoroban();  // as an answer does
  host.Step();
  EXPECT_FALSE(feel().CanUndo());
  EXPECT_FALSE(undoButton().interactable);
  feel().Undo();
  host.Step();
  EXPECT_EQ(abacus.Value(), 0);
}

TEST_F(BoardFeelTest, TheSweepButtonClearsLikeTheStrokeAndIsIdleOnAClearBoard) {
  Button& sweep = *host.Object("BoardTools/SweepButton").GetComponent<Button>();
  EXPECT_FALSE(sweep.interactable);
  abacus.SetValue(808);
  host.Step();
  EXPECT_TRUE(sweep.interactable);
  host.Tap("BoardTools/SweepButton");
  EXPECT_EQ(abacus.Value(), 0);
  SettleRipple();
  ExpectAllAtRest();
  // One undo restores both eights, so the button's sweep is a single entry in the history, like
  // the stroke's.
  host.Tap("BoardTools/UndoButton");
  EXPECT_EQ(abacus.Value(), 808);
}

}  // namespace
}  // namespace zorvella
