// Hidden beads as a learner meets it: the ladder's way in, the board fading by steps as the
// answers come right while its beads still count, a wrong answer or a hint bringing it back,
// and the answers on a hidden board kept as mental arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "anzan/HiddenBeadsPractice.h"
#include "platform/Random.h"
#include "support/ScriptedAppTest.h"

namespace zorvella {
namespace {

using boost::property_tree::ptree;
using coach::BoardSight;

constexpr const char* kVeil = "Drills/HiddenBeads/BoardVeil";

class HiddenBeadsFlowTest : public ScriptedAppTest {
 protected:
  HiddenBeadsFlowTest() {
    Random::InitState(33);
    host.Step();
    for (int lesson = 0; lesson < 2; ++lesson) store().SetTestFinished(lesson);
    Do("restart");
    Do("wait 0.5");
    Do("tap Mental math");
    Do("wait 0.3");
    Do("tap Hidden beads");
    Do("wait 0.3");
  }

  HiddenBeadsPractice& practice() {
    return *host.Object("Drills/HiddenBeads").GetComponent<HiddenBeadsPractice>();
  }
  // Which covers lie over the board now.
  BoardSight Covered() {
    const std::string covers = std::string(kVeil) + "/BoardCovers/";
    if (host.IsShown(covers + "Whole")) return BoardSight::Gone;
    if (host.IsShown(covers + "Panel")) return BoardSight::FrameOnly;
    if (host.IsShown(covers + "Faint")) return BoardSight::Faint;
    return BoardSight::Full;
  }
  bool ReadoutCovered() { return host.IsShown(std::string(kVeil) + "/Readout"); }
  // Sets the answer (off by one when `wrong`) with the beads, whatever the board shows, and
  // checks that the beads counted it.
  void Answer(bool wrong = false) {
    const int32_t answer = practice().series().Current().ExpectedAnswerValue + (wrong ? 1 : 0);
    const ptree set = Run("board " + std::to_string(answer));
    ASSERT_EQ(set.get<int32_t>("board", -1), answer) << "the beads count on a hidden board";
    Do("tap Answer");
    Do("wait 0.1");
  }
  int32_t MentalToday(bool right) {
    const std::vector<DayProgress>& days = store().GetProgress().days;
    if (days.empty()) return 0;
    return right ? days.back().mentalRight : days.back().mental;
  }
};

TEST_F(HiddenBeadsFlowTest, TheBoardFadesByStepsAsAnswersComeRightAndTheBeadsStillCount) {
  EXPECT_EQ(Covered(), BoardSight::Full);
  EXPECT_FALSE(ReadoutCovered()) << "the opening card leaves the read-out alone";
  Do("tap Start");
  Do("wait 0.1");
  // Two right a step; the read-out stays covered throughout.
  const BoardSight expected[] = {BoardSight::Full, BoardSight::Full, BoardSight::Faint,
                                 BoardSight::Faint, BoardSight::FrameOnly};
  for (const BoardSight sight : expected) {
    EXPECT_EQ(Covered(), sight);
    EXPECT_TRUE(ReadoutCovered());
    Answer();
  }
  Do("wait 6");
  EXPECT_EQ(Covered(), BoardSight::Full) << "the results stand over the whole board";
  EXPECT_FALSE(ReadoutCovered());
  EXPECT_TRUE(SeenWithin("The board faded as far as: frame only.")) << "in the result note";

  // A new series goes on from where the last one left the board.
  Do("tap ReStart");
  Do("wait 0.1");
  EXPECT_EQ(Covered(), BoardSight::FrameOnly);
  Answer();
  EXPECT_EQ(Covered(), BoardSight::Gone);
  EXPECT_TRUE(Seen("Board: hidden"));
  Answer(/*wrong=*/true);
  EXPECT_EQ(Covered(), BoardSight::Full) << "a wrong answer brings the whole board back";
  EXPECT_TRUE(ReadoutCovered());
}

TEST_F(HiddenBeadsFlowTest, AHintBringsTheWholeBoardBackForItsProblemAndStartsThePairAgain) {
  Do("tap Start");
  Do("wait 0.1");
  Answer();
  Answer();
  ASSERT_EQ(Covered(), BoardSight::Faint);
  Do("tap Hint");
  Do("wait 0.2");
  EXPECT_EQ(Covered(), BoardSight::Full) << "the lit beads must be seen";
  EXPECT_TRUE(Seen("Board: full"));
  host.DropAllTouches();
  Do("wait 31");
  Answer();
  EXPECT_EQ(Covered(), BoardSight::Full) << "a right answer after a hint is no success";
}

TEST_F(HiddenBeadsFlowTest, AnswersOnAFadedBoardCountAsMentalArithmeticAndTheNumberSetIsTold) {
  Do("tap Start");
  Do("wait 0.1");
  Answer();
  Answer();
  EXPECT_EQ(MentalToday(false), 0) << "answers on the whole board are not mental";
  ASSERT_EQ(Covered(), BoardSight::Faint);
  const int32_t expected = practice().series().Current().ExpectedAnswerValue;
  Answer(/*wrong=*/true);
  EXPECT_EQ(MentalToday(false), 1);
  EXPECT_EQ(MentalToday(true), 0);
  EXPECT_TRUE(Seen("Last board: " + std::to_string(expected + 1)));
  Answer();
  Answer();
  EXPECT_EQ(MentalToday(false), 1) << "after the wrong answer the board was whole again";
  EXPECT_EQ(store().GetProgress().days.back().problems, 5);
}

TEST_F(HiddenBeadsFlowTest, LeavingUncoversTheBoardAndLaterDrillsAreNotCountedAsMental) {
  Do("tap Start");
  Do("wait 0.1");
  for (int i = 0; i < 3; ++i) Answer();
  ASSERT_EQ(Covered(), BoardSight::Faint);
  // Left in the middle of a series, through the quit confirmation.
  Do("tap ×");
  Do("wait 0.1");
  Do("tap Stop");
  Do("wait 0.5");
  EXPECT_EQ(Covered(), BoardSight::Full);
  EXPECT_FALSE(ReadoutCovered());
  EXPECT_TRUE(Seen("Hidden beads")) << "back on the ladder";
  const int32_t mental = MentalToday(false);
  Do("tap Back");
  Do("wait 0.5");
  Do("tap Review");
  Do("wait 0.3");
  Do("tap Start");
  Do("wait 0.1");
  const auto& review = *host.Object("Drills/Review").GetComponent<PracticeWindow>();
  Do("board " + std::to_string(review.series().Current().ExpectedAnswerValue));
  Do("tap Answer");
  Do("wait 0.1");
  EXPECT_EQ(store().GetProgress().days.back().problems, 4);
  EXPECT_EQ(MentalToday(false), mental) << "the review's board is whole";
}

}  // namespace
}  // namespace zorvella
