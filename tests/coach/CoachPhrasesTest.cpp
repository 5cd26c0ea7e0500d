/*
 * Plans single additions and subtractions on a given board and checks the sentence spoken for the
 * resulting step, in Japanese and in English. Cases cover plain moves and exchanges with the
 * five-bead or the next rod.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coach/CoachPhrases.h"
#include "platform/TextLayout.h"

namespace zorvella::coach {
namespace {

TEST(CoachPhrases, SayEachStepWithItsFriend) {
  struct Case {
    int32_t board;
    int32_t row;
    const char* japanese;
    const char* english;
  };
  const std::vector<Case> cases = {
      {0, 3, "3を入れる", "Put in 3."},
      {9, -6, "6をはらう", "Take away 6."},
      {3, 4, "5を入れて、\n1をはらう", "Put in 5, take away 1."},
      {7, -4, "1を入れて、\n5をはらう", "Put in 1, take away 5."},
      {4, 7, "3をはらって、\nとなりに1を入れる", "Take away 3, put 1 in the next rod."},
      {15, -6, "となりの1を\nはらって、\n4を入れる", "Take 1 from the next rod, put in 4."},
  };
  for (const Case& c : cases) {
    RowPlan plan;
    ASSERT_TRUE(MovePlanner::PlanRow(c.board, c.row, plan));
    // The wording below reads the first step, so the plan must hold exactly one.
    ASSERT_EQ(plan.stepCount, 1);
    // The words as read, the phrase breaks left out.
    EXPECT_EQ(PlainText(CoachPhrases::Step(plan.steps[0], true)), c.japanese);
    EXPECT_EQ(CoachPhrases::Step(plan.steps[0], false), c.english);
  }
}

}  // namespace
}  // namespace zorvella::coach
