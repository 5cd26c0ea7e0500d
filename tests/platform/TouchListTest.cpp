/*
 * Feeds made-up pointer samples to a TouchList and checks which touches it lists after each
 * Update. One Update stands for one frame, so an Update without samples still matters: a held
 * finger turns Stationary and an ended one leaves the list. The first test compares whole lists
 * written as short strings, and the others check positions and the primary pointer, which those
 * strings leave out.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/TouchList.h"

namespace zorvella {
namespace {

// One frame's expected list, as "finger:phase" in list order.
using Frame = std::vector<std::string>;

std::string Describe(const TouchList& list) {
  // Indexed by the numeric value of the phase, so the names have to stay in the order of the
  // enumerators, and a new phase needs a name here too.
  static const char* const kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  std::string out;
  for (const Touch& touch : list.touches()) {
    if (!out.empty()) out += " ";
    out += std::to_string(touch.fingerId) + ":" + kPhases[static_cast<int>(touch.phase)];
  }
  return out;
}

// None of these helpers takes a position, because the phases follow from the action alone: a Move
// to where the finger already is still gives Moved, as the second case below shows.
PointerSample Down(int finger) { return {finger, PointerAction::Down, {10, 10}}; }
PointerSample Move(int finger) { return {finger, PointerAction::Move, {20, 30}}; }
PointerSample Up(int finger) { return {finger, PointerAction::Up, {20, 30}}; }
PointerSample Cancel(int finger) { return {finger, PointerAction::Cancel, {20, 30}}; }

TEST(TouchListTest, PhasesFollowTheSamplesFrameByFrame) {
  struct Case {
    const char* what;
    // frames[i] holds the samples of frame i and lists[i] the list expected after it, so both need
    // the same length; the loop runs over frames and indexes lists unchecked.
    std::vector<std::vector<PointerSample>> frames;
    std::vector<std::string> lists;
  };
  // Only one phase of a finger shows per frame, and what is left waits for the next. Down and Up
  // together give Began, then Ended, then an empty list. Up and Down together on a held finger
  // give Ended, and the new press is Began one frame later.
  const std::vector<Case> cases = {
      {"a press, a hold, a move, a lift",
       {{Down(0)}, {}, {Move(0)}, {Up(0)}, {}},
       {"0:Began", "0:Stationary", "0:Moved", "0:Ended", ""}},
      {"moves within the frame it began keep it Began",
       {{Down(0), Move(0), Move(0)}, {Move(0)}},
       {"0:Began", "0:Moved"}},
      {"a tap within one frame is seen beginning, then ending",
       {{Down(0), Up(0)}, {}, {}},
       {"0:Began", "0:Ended", ""}},
      {"a lift and a new press within one frame",
       {{Down(0)}, {Up(0), Down(0)}, {}},
       {"0:Began", "0:Ended", "0:Began"}},
      {"a cancel", {{Down(3)}, {Cancel(3)}, {}}, {"3:Began", "3:Canceled", ""}},
      {"a hovering mouse is no touch", {{Move(0)}, {Up(0)}}, {"", ""}},
      {"a second Down without an Up is a move", {{Down(0)}, {Down(0)}}, {"0:Began", "0:Moved"}},
      {"fingers keep the order they landed in; an ended one leaves its place",
       {{Down(2)}, {Down(1)}, {Up(2), Move(1)}, {}},
       {"2:Began", "2:Stationary 1:Began", "2:Ended 1:Moved", "1:Stationary"}},
  };
  for (const Case& c : cases) {
    // A new list for each case, so that a finger still down at the end of one, as in the second,
    // is not carried into the next.
    TouchList list;
    for (size_t frame = 0; frame < c.frames.size(); ++frame) {
      list.Update(c.frames[frame]);
      EXPECT_EQ(Describe(list), c.lists[frame]) << c.what << ", frame " << frame;
    }
  }
}

// Positions that are not finite numbers never reach the behaviours, and never keep a finger
// down for ever.
TEST(TouchListTest, SamplesAtPositionsThatAreNotNumbersAreDroppedButLiftsStillEnd) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Not a number in x alone, infinity in y alone, then both: one bad coordinate is enough to drop
  // the position.
  for (const Vector2 bad : {Vector2{nan, 10}, Vector2{10, -inf}, Vector2{inf, nan}}) {
    TouchList list;
    // Finger 1 lands at a bad position and is never listed. Finger 0 lands well, and its bad Move
    // changes neither its phase nor its place.
    const std::vector<PointerSample> landing{{1, PointerAction::Down, bad},
                                             {0, PointerAction::Down, {10, 20}},
                                             {0, PointerAction::Move, bad}};
    list.Update(landing);
    EXPECT_EQ(Describe(list), "0:Began");
    EXPECT_EQ(list.at(0).position, (Vector2{10, 20}));
    EXPECT_EQ(list.primaryPosition(), (Vector2{10, 20}));
    const std::vector<PointerSample> moving{{0, PointerAction::Move, bad}};
    list.Update(moving);
    EXPECT_EQ(Describe(list), "0:Stationary");
    // The Up ends the touch in spite of its position, and the touch keeps the last good one, {10,
    // 20}.
    const std::vector<PointerSample> lifting{{0, PointerAction::Up, bad}};
    list.Update(lifting);
    EXPECT_EQ(Describe(list), "0:Ended");
    EXPECT_EQ(list.at(0).position, (Vector2{10, 20}));
  }
}

TEST(TouchListTest, PositionsAndThePrimaryPointer) {
  TouchList list;
  const std::vector<PointerSample> hover{{0, PointerAction::Move, {5, 6}}};
  list.Update(hover);
  EXPECT_EQ(list.primaryPosition(), (Vector2{5, 6}));  // the mouse, even when no button is down

  // Finger 4 lands first and so is at(0), while the primary position follows finger 0, including
  // its Move within the same frame.
  const std::vector<PointerSample> fingers{{4, PointerAction::Down, {100, 200}},
                                           {0, PointerAction::Down, {7, 8}},
                                           {0, PointerAction::Move, {9, 10}}};
  list.Update(fingers);
  EXPECT_EQ(list.at(0).position, (Vector2{100, 200}));
  EXPECT_EQ(list.primaryPosition(), (Vector2{9, 10}));  // finger 0 rather than the first one

  const std::vector<PointerSample> lift{{0, PointerAction::Up, {9, 10}}};
  // This frame lists finger 0 as Ended and the empty one after it removes it. Finger 4 is then
  // alone in the list, so index 1 is out of range.
  list.Update(lift);
  list.Update({});
  EXPECT_EQ(list.primaryPosition(), (Vector2{100, 200}));  // no mouse: the first finger
  EXPECT_THROW(list.at(1), std::out_of_range);
  EXPECT_THROW(list.at(-1), std::out_of_range);
}

}  // namespace
}  // namespace zorvella
