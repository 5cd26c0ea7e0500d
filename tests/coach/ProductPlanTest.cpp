// Multiplication and division on the board: worked problems step by step, the quotient rule
// against the board, and a proof over every problem the lessons admit that each planned move can
// be made on the beads as they stand and that the steps end at the answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coach/BoardDigits.h"
#include "coach/MovePlanner.h"
#include "coach/ProblemPath.h"
#include "coach/ProductPhrases.h"
#include "coach/ProductPlan.h"
#include "problems/ProductLesson.h"

namespace zorvella::coach {
namespace {

using LessonProblem::Operation;
using LessonProblem::ProductLessonRule;
using LessonProblem::ProductLessons;
using LessonProblem::ProductProblem;
using Kind = ProductStepKind;

struct Expected {
  Kind kind;
  int first, second, tensRod;
  int32_t row;
};

TEST(ProductPlanner, WorksProblemsAsTheClassDoes) {
  struct Case {
    ProductProblem problem;
    int32_t start, end;
    int unitRod;
    std::vector<Expected> steps;
  };
  const Case cases[] = {
      // 2 and 1 digits: the first product's tens on the third rod, the unit rod counted as 1.
      {{Operation::Multiply, 23, 4},
       0,
       92,
       0,
       {{Kind::AddProduct, 2, 4, 2, 80}, {Kind::AddProduct, 3, 4, 1, 12}}},
      // A 0 in the multiplicand puts nothing on the board.
      {{Operation::Multiply, 305, 6},
       0,
       1830,
       0,
       {{Kind::AddProduct, 3, 6, 3, 1800}, {Kind::AddProduct, 5, 6, 1, 30}}},
      {{Operation::Multiply, 23, 45},
       0,
       1035,
       0,
       {{Kind::AddProduct, 2, 4, 3, 800},
        {Kind::AddProduct, 2, 5, 2, 100},
        {Kind::AddProduct, 3, 4, 2, 120},
        {Kind::AddProduct, 3, 5, 1, 15}}},
      // 8 fits into 4: the quotient two rods left of the 8.
      {{Operation::Divide, 84, 4},
       84,
       2100,
       2,
       {{Kind::SetQuotient, 2, 0, 3, 2000},
        {Kind::TakeProduct, 2, 4, 2, -80},
        {Kind::SetQuotient, 1, 0, 2, 100},
        {Kind::TakeProduct, 1, 4, 1, -4}}},
      // 1 does not take 6: the quotient just left of the 12.
      {{Operation::Divide, 126, 6},
       126,
       2100,
       2,
       {{Kind::SetQuotient, 2, 0, 3, 2000},
        {Kind::TakeProduct, 2, 6, 2, -120},
        {Kind::SetQuotient, 1, 0, 2, 100},
        {Kind::TakeProduct, 1, 6, 1, -6}}},
      // 78 takes 34: two rods left; 10 does not: just left. Each digit of the divisor's
      // product is taken away one rod further right.
      {{Operation::Divide, 782, 34},
       782,
       23000,
       3,
       {{Kind::SetQuotient, 2, 0, 4, 20000},
        {Kind::TakeProduct, 2, 3, 3, -600},
        {Kind::TakeProduct, 2, 4, 2, -80},
        {Kind::SetQuotient, 3, 0, 3, 3000},
        {Kind::TakeProduct, 3, 3, 2, -90},
        {Kind::TakeProduct, 3, 4, 1, -12}}},
      // A 0 in the quotient leaves its rod empty.
      {{Operation::Divide, 408, 4},
       408,
       10200,
       2,
       {{Kind::SetQuotient, 1, 0, 4, 10000},
        {Kind::TakeProduct, 1, 4, 3, -400},
        {Kind::SetQuotient, 2, 0, 2, 200},
        {Kind::TakeProduct, 2, 4, 1, -8}}},
  };
  for (const Case& c : cases) {
    ProductPlan plan;
    ASSERT_TRUE(ProductPlanner::Plan(c.problem, plan)) << c.problem.left;
    EXPECT_EQ(plan.start, c.start) << c.problem.left;
    EXPECT_EQ(plan.end, c.end) << c.problem.left;
    EXPECT_EQ(plan.unitRod, c.unitRod) << c.problem.left;
    EXPECT_EQ(plan.ReadAnswer(plan.end), c.problem.Answer()) << c.problem.left;
    ASSERT_EQ(plan.stepCount, static_cast<int>(c.steps.size())) << c.problem.left;
    for (int i = 0; i < plan.stepCount; ++i) {
      const ProductStep& got = plan.steps[static_cast<size_t>(i)];
      const Expected& want = c.steps[static_cast<size_t>(i)];
      EXPECT_EQ(got.kind, want.kind) << c.problem.left << " step " << i;
      EXPECT_EQ(got.first, want.first) << c.problem.left << " step " << i;
      EXPECT_EQ(got.second, want.second) << c.problem.left << " step " << i;
      EXPECT_EQ(got.tensRod, want.tensRod) << c.problem.left << " step " << i;
      EXPECT_EQ(got.row, want.row) << c.problem.left << " step " << i;
    }
  }
}

TEST(ProductPlanner, RefusesWhatTheBoardCannotWork) {
  const ProductProblem refused[] = {
      {Operation::Divide, 85, 4},           // a remainder
      {Operation::Divide, 84, 0},           // no divisor
      {Operation::Multiply, 0, 4},          // nothing to multiply
      {Operation::Multiply, -23, 4},        // below 0
      {Operation::Multiply, 99999, 99999},  // past the 32-bit range
      {Operation::Multiply, 9999, 9999},    // sixteen products: more steps than a path holds
      {Operation::Multiply, INT32_MAX, 2},  // an answer past the 32-bit range
      {Operation::Divide, INT32_MIN, -1},   // a quotient past it
      {Operation::Divide, INT32_MAX, 1},    // ten quotient digits: more rods than a board has
      {Operation::Divide, 199999998, 2},    // the quotient beside the dividend: past the range
      {Operation::Divide, 1000000000, 1000000000},  // the quotient's units past the last rod
  };
  for (const ProductProblem& problem : refused) {
    ProductPlan plan;
    EXPECT_FALSE(ProductPlanner::Plan(problem, plan)) << problem.left << ", " << problem.right;
    EXPECT_EQ(plan.stepCount, 0) << problem.left << ", " << problem.right;
    EXPECT_EQ(plan.ReadAnswer(123), 123) << problem.left << ", " << problem.right;
  }
}

// The rods below `rod` read as a number.
int32_t Below(const BoardDigits& board, int rod) {
  int32_t value = 0;
  for (int r = rod - 1; r >= 0; --r) value = value * 10 + board.digit(r);
  return value;
}

// Where the class puts the next quotient digit, read from the dividend still on the board: two
// rods left of its leading digits when the divisor fits into as many of them, else just left.
int QuotientRodByRule(const BoardDigits& board, int below, int32_t divisor) {
  int lead = below - 1;
  while (lead > 0 && board.digit(lead) == 0) --lead;
  int divisorDigits = 0;
  for (int32_t d = divisor; d > 0; d /= 10) ++divisorDigits;
  int32_t leading = 0;
  for (int r = lead; r > lead - divisorDigits; --r)
    leading = leading * 10 + (r >= 0 ? board.digit(r) : 0);
  return leading >= divisor ? lead + 2 : lead + 1;
}

// Everything the proof asks of one plan; returns the first failure, or empty.
std::string Prove(const ProductLessonRule& rule, const ProductProblem& problem,
                  int& quotientSteps) {
  ProductPlan plan;
  if (!ProductPlanner::Plan(problem, plan)) return "not planned";
  if (rule.operation == Operation::Multiply &&
      plan.steps[0].tensRod != rule.leftDigits + rule.rightDigits - 1) {
    return "the first product is not placed by the unit point";
  }
  BoardDigits board = BoardDigits::Of(plan.start);
  for (const ProductStep& step : plan.Steps()) {
    const int32_t before = static_cast<int32_t>(board.Value());
    if (step.kind == Kind::SetQuotient) {
      if (board.digit(step.tensRod) != 0) return "a quotient digit on a rod that is not empty";
      const int byRule = QuotientRodByRule(board, step.tensRod, problem.right);
      if (step.tensRod != byRule) return "a quotient digit off the rod the rule gives";
      if (step.fits != (board.digit(step.tensRod - 1) == 0)) return "fits says another rod";
      ++quotientSteps;
    }
    RowPlan row;
    if (!MovePlanner::PlanRow(before, step.row, row)) return "a step the move planner refuses";
    for (const BeadMove& move : row.moves) {
      if (move.rod >= plan.rodCount) return "a move past the rods the plan uses";
      if (!board.CanMove(move)) return "a move the beads do not allow";
      board.Move(move);
    }
    if (board.Value() != int64_t{before} + step.row) return "the moves do not make the step";
  }
  if (board.Value() != plan.end) return "the steps do not end at the plan's end";
  if (plan.ReadAnswer(plan.end) != problem.Answer()) return "the board reads another answer";
  if (Below(board, plan.unitRod) != 0) return "something left below the unit rod";
  std::array<int32_t, ProblemPath::kMaxRows> rows{};
  ProblemPath path;
  if (!path.Lay(std::span<const int32_t>(rows.data(), static_cast<size_t>(plan.Rows(rows))))) {
    return "the coach cannot lay the path";
  }
  // A learner who makes only the lit moves, from an empty board, reaches the answer.
  BoardDigits followed;
  for (int moves = 0;; ++moves) {
    const CoachCue& cue = path.Follow(static_cast<int32_t>(followed.Value()));
    if (cue.kind == CoachCue::Kind::Answer) break;
    if (cue.kind != CoachCue::Kind::Move || moves > 200) return "the coach lights no next move";
    if (!followed.CanMove(cue.moves[0])) return "the coach lights a move the beads do not allow";
    followed.Move(cue.moves[0]);
  }
  if (followed.Value() != plan.end) return "the lit moves end off the answer";
  return {};
}

TEST(ProductPlanner, EveryAdmittedProblemWorksOutOnTheBeads) {
  for (const ProductLessonRule& rule : ProductLessons()) {
    int problems = 0;
    int quotientSteps = 0;
    rule.ForEachAdmitted([&](const ProductProblem& problem) {
      ++problems;
      const std::string failure = Prove(rule, problem, quotientSteps);
      if (!failure.empty()) {
        ADD_FAILURE() << "lesson " << rule.lesson << ", " << problem.left
                      << (problem.operation == Operation::Multiply ? " × " : " ÷ ") << problem.right
                      << ": " << failure;
      }
    });
    EXPECT_GT(problems, 0) << "lesson " << rule.lesson;
    if (rule.operation == Operation::Divide) {
      EXPECT_GT(quotientSteps, problems);
    }
  }
}

TEST(ProductPhrases, SayTheKukuAndTheTwoDigits) {
  struct Case {
    ProductStep step;
    const char* japanese;
    const char* english;
  };
  const Case cases[] = {
      {{Kind::AddProduct, 3, 7, 1, 21}, "さんしち\u200b21をたす", "3 × 7: add 21."},
      {{Kind::AddProduct, 2, 3, 1, 6}, "にさん\u200b06をたす", "2 × 3: add 06."},
      {{Kind::TakeProduct, 8, 8, 2, -640}, "はっぱ\u200b64をひく", "8 × 8: take away 64."},
      {{Kind::SetQuotient, 3, 0, 3, 3000}, "3をたてる", "Set 3 in the answer."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProductPhrases::Step(c.step, true), c.japanese);
    EXPECT_EQ(ProductPhrases::Step(c.step, false), c.english);
  }
  EXPECT_STREQ(ProductPhrases::Kuku(3, 6), "さぶろく");
  EXPECT_STREQ(ProductPhrases::Kuku(6, 1), "ろくいち");
  EXPECT_STREQ(ProductPhrases::Kuku(0, 6), "");
}

TEST(ProductPhrases, NameTheStepOfTheLitMove) {
  ProductPlan plan;
  ASSERT_TRUE(ProductPlanner::Plan({Operation::Divide, 84, 4}, plan));
  std::array<int32_t, ProblemPath::kMaxRows> rows{};
  ProblemPath path;
  ASSERT_TRUE(path.Lay({rows.data(), static_cast<size_t>(plan.Rows(rows))}));
  struct Case {
    int32_t board;
    const char* english;
  };
  const Case cases[] = {
      {0, "Put in 8."},                              // setting the dividend's 8
      {84, "Set 2 in the answer.\nPut in 2."},       // 2 two rods left of the 8
      {2084, "2 × 4: take away 08.\nTake away 8."},  // 08 from the rods right of it
      {2004, "Set 1 in the answer.\nPut in 1."},     // 4 takes 4: two rods left again
      {2104, "1 × 4: take away 04.\nTake away 4."},
  };
  for (const Case& c : cases) {
    const CoachCue& cue = path.Follow(c.board);
    ASSERT_EQ(cue.kind, CoachCue::Kind::Move) << c.board;
    EXPECT_EQ(ProductPhrases::Move(plan, cue, false), c.english) << c.board;
  }
  EXPECT_EQ(ProductPhrases::Move(plan, path.Follow(2100), false), "");
}

}  // namespace
}  // namespace zorvella::coach
