/*
 * Feeds runs of answers to a BoardFade and checks how much of the board is left in sight. Two
 * right answers in a row without a hint move the sight one stage, from Full through Faint and
 * FrameOnly to Gone, and a miss returns it to Full. The count of the current pair is state held
 * between answers, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coach/BoardFade.h"

namespace zorvella::coach {
namespace {

struct Step {
  bool right;
  bool hint;
};
constexpr Step kRight{true, false};
constexpr Step kWrong{false, false};
// Right, but with a hint: it breaks the run just as a wrong answer does.
constexpr Step kHinted{true, true};

TEST(BoardFadeTest, TwoRightAnswersTakeTheBoardOneStepAndAMissBringsItBack) {
  struct Case {
    std::string name;
    std::vector<Step> answers;
    BoardSight sight;
    // The faintest stage reached, which a miss does not take back: four right answers and a wrong
    // one give Full here and FrameOnly as the furthest.
    BoardSight furthest;
  };
  const Case cases[] = {
      {"one right is not yet a step", {kRight}, BoardSight::Full, BoardSight::Full},
      {"a pair fades it", {kRight, kRight}, BoardSight::Faint, BoardSight::Faint},
      {"three pairs hide it",
       {kRight, kRight, kRight, kRight, kRight, kRight},
       BoardSight::Gone,
       BoardSight::Gone},
      {"gone stays gone", std::vector<Step>(10, kRight), BoardSight::Gone, BoardSight::Gone},
      {"a wrong answer brings it back whole",
       {kRight, kRight, kRight, kRight, kWrong},
       BoardSight::Full,
       BoardSight::FrameOnly},
      {"a wrong answer breaks a pair",
       {kRight, kWrong, kRight},
       BoardSight::Full,
       BoardSight::Full},
      {"a right answer after a hint is no success",
       {kRight, kRight, kHinted},
       BoardSight::Full,
       BoardSight::Faint},
      {"after a miss the pairs count afresh",
       {kRight, kRight, kWrong, kRight, kRight},
       BoardSight::Faint,
       BoardSight::Faint},
  };
  for (const Case& c : cases) {
    BoardFade fade;
    for (const Step& step : c.answers) fade.Answered(step.right, step.hint);
    EXPECT_EQ(fade.sight(), c.sight) << c.name;
    EXPECT_EQ(fade.furthest(), c.furthest) << c.name;
  }
}

TEST(BoardFadeTest, ResetStartsFromTheWholeBoardWithNoHalfPairLeft) {
  BoardFade fade;
  // Five answers make two whole pairs and one half, so Reset has a stage, a furthest stage and a
  // half pair to clear.
  for (int i = 0; i < 5; ++i) fade.Answered(true, false);
  fade.Reset();
  EXPECT_EQ(fade.sight(), BoardSight::Full);
  EXPECT_EQ(fade.furthest(), BoardSight::Full);
  fade.Answered(true, false);
  EXPECT_EQ(fade.sight(), BoardSight::Full) << "the fifth answer's half pair is gone";
}

}  // namespace
}  // namespace zorvella::coach
