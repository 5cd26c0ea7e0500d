#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "problems/AnzanLadder.h"
#include "problems/FlashSchedule.h"

namespace zorvella {
namespace {

// The frames each number stands, walking the schedule frame by frame as a window would.
std::vector<int> FramesEachNumberStood(const FlashSchedule& schedule) {
  std::vector<int> frames(schedule.count(), 0);
  int previous = -1;
  for (int frame = 0; frame < schedule.totalFrames() + 5; ++frame) {
    const int shown = schedule.NumberAt(frame);
    if (shown >= 0) {
      ++frames[shown];
      // A number comes back only after a blank: two equal numbers never merge into one.
      EXPECT_TRUE(shown == previous || previous == -1) << "frame " << frame;
    }
    previous = shown;
  }
  return frames;
}

TEST(FlashScheduleTest, EveryLevelShowsEachNumberEquallyAndLastsItsTime) {
  for (int rate : {60, 144, 50}) {
    for (const AnzanLevel& level : AnzanLevels()) {
      SCOPED_TRACE(std::string(level.japanese) + " at " + std::to_string(rate) + " Hz");
      const FlashSchedule schedule(level.count, level.milliseconds, rate);
      const double exact = level.milliseconds * rate / 1000.0;
      EXPECT_LE(std::abs(schedule.totalFrames() - exact), 0.5);
      for (int frames : FramesEachNumberStood(schedule)) EXPECT_EQ(frames, schedule.shown());
      EXPECT_GE(schedule.blank(), 1);
      EXPECT_LT(schedule.blank(), schedule.shown());
      EXPECT_EQ(schedule.count() * (schedule.shown() + schedule.blank()) + schedule.longBlanks(),
                schedule.totalFrames());
    }
  }
}

TEST(FlashScheduleTest, FifteenNumbersInOneAndAHalfSecondsAtSixtyHertz) {
  // A competition's pace: six frames a number, one of them dark.
  const FlashSchedule schedule(15, 1500, 60);
  EXPECT_EQ(schedule.totalFrames(), 90);
  EXPECT_EQ(schedule.shown(), 5);
  EXPECT_EQ(schedule.blank(), 1);
  EXPECT_EQ(schedule.longBlanks(), 0);
  EXPECT_EQ(schedule.NumberAt(0), 0);
  EXPECT_EQ(schedule.NumberAt(5), -1);
  EXPECT_EQ(schedule.NumberAt(6), 1);
  EXPECT_EQ(schedule.NumberAt(89), -1);
  EXPECT_EQ(schedule.NumberAt(90), -1);
  EXPECT_EQ(schedule.NumberAt(-1), -1);
}

TEST(FlashScheduleTest, ARemainderLengthensTheFirstBlanks) {
  // 4.5 s of ten numbers at 144 Hz: 648 frames, 64 a number and 8 left for the first blanks.
  const FlashSchedule schedule(10, 4500, 144);
  EXPECT_EQ(schedule.totalFrames(), 648);
  EXPECT_EQ(schedule.longBlanks(), 8);
  const int slot = schedule.shown() + schedule.blank();
  EXPECT_EQ(schedule.NumberAt(slot), -1);  // the first blank's extra frame
  EXPECT_EQ(schedule.NumberAt(slot + 1), 1);
  EXPECT_EQ(schedule.NumberAt(8 * (slot + 1)), 8);
  EXPECT_EQ(schedule.NumberAt(8 * (slot + 1) + slot), 9);
}

TEST(FlashScheduleTest, ARunTooShortForABlankIsRefused) {
  EXPECT_THROW(FlashSchedule(15, 400, 60), std::invalid_argument);  // 24 frames for 15
  EXPECT_THROW(FlashSchedule(0, 1000, 60), std::invalid_argument);
  EXPECT_THROW(FlashSchedule(3, 1000, 0), std::invalid_argument);
}

}  // namespace
}  // namespace zorvella
