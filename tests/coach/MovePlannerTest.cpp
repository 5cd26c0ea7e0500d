// The planner against the soroban's own rules: worked rows in the taught order, and a proof over
// every row the lesson generators can admit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "coach/MovePlanner.h"
#include "problems/Number.h"
#include "problems/ProblemRules.h"
#include "support/AdmittedProblems.h"

namespace zorvella::coach {
namespace {

using LessonProblem::GenerationRule;
using LessonProblem::Number;
using LessonProblem::ProblemRules;
using Moves = std::vector<BeadMove>;

// Copies the planned moves into a vector, so that they compare directly with the expected lists
// and can be sliced by position.
Moves MovesOf(const RowPlan& plan) { return Moves(plan.moves.begin(), plan.moves.end()); }

std::string Describe(const Moves& moves) {
  std::string text;
  for (const BeadMove& m : moves) {
    // A negative amount brings its own sign, so a plus is added for positive ones: 5 in and 1 out
    // on rod 0 reads "rod0 +5, rod0 -1, ".
    text += "rod" + std::to_string(m.rod) + (m.amount > 0 ? " +" : " ") + std::to_string(m.amount) +
            ", ";
  }
  return text;
}

// Shorthand for moves on rods 0, 1 and 2. The amount is in units of its rod, so T(5) adds 50 to
// the board.
constexpr BeadMove O(int amount) { return {0, amount}; }
constexpr BeadMove T(int amount) { return {1, amount}; }
constexpr BeadMove H(int amount) { return {2, amount}; }

TEST(MovePlanner, PlansEachTechniqueInTheTaughtOrder) {
  struct Case {
    const char* what;
    int32_t board;
    int32_t row;
    Moves moves;
    std::vector<StepKind> steps;
  };
  // To follow one case, 85 + 15 starts with the tens digit: T(1) makes 95. The ones digit 5 then
  // takes its friend 5 out, and the 1 to carry meets a 9 on the tens, so 5 and 4 leave there and 1
  // enters on the hundreds. That is two steps, Put and TenIn, though five moves.
  const std::vector<Case> cases = {
      {"setting 58, highest rod first", 0, 58, {T(5), O(5), O(3)}, {StepKind::Put, StepKind::Put}},
      {"direct, five-bead first", 1, 7, {O(5), O(2)}, {StepKind::Put}},
      {"taking away directly", 9, -6, {O(-5), O(-1)}, {StepKind::Take}},
      {"5's friend in: 5 in, then 1 out", 3, 4, {O(5), O(-1)}, {StepKind::FiveIn}},
      {"5's friend out: 1 in, then 5 out", 7, -4, {O(1), O(-5)}, {StepKind::FiveOut}},
      {"10's friend in: 7 out, then 1 next door", 9, 3, {O(-5), O(-2), T(1)}, {StepKind::TenIn}},
      {"10's friend out: 1 next door out, then 1 in", 12, -9, {T(-1), O(1)}, {StepKind::TenOut}},
      {"10's friend whose friend needs the 5", 7, 6, {O(1), O(-5), T(1)}, {StepKind::TenIn}},
      {"10's friend out whose friend needs the 5",
       13,
       -6,
       {T(-1), O(5), O(-1)},
       {StepKind::TenOut}},
      {"carry through a 9",
       85,
       15,
       {T(1), O(-5), T(-5), T(-4), H(1)},
       {StepKind::Put, StepKind::TenIn}},
      {"borrow through a 0",
       112,
       -15,
       {T(-1), H(-1), T(5), T(4), O(5)},
       {StepKind::Take, StepKind::TenOut}},
      {"carry onto a 4", 45, 7, {O(2), O(-5), T(5), T(-4)}, {StepKind::TenIn}},
      {"borrow from a 5", 63, -15, {T(-1), T(4), T(-5), O(5)}, {StepKind::Take, StepKind::TenOut}},
      {"carry through two 9s", 99, 1, {O(-5), O(-4), T(-5), T(-4), H(1)}, {StepKind::TenIn}},
      {"a zero digit moves nothing", 3, 10, {T(1)}, {StepKind::Put}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RowPlan plan;
    ASSERT_TRUE(MovePlanner::PlanRow(c.board, c.row, plan));
    EXPECT_EQ(MovesOf(plan), c.moves) << Describe(MovesOf(plan));
    // Must stop the test on a mismatch, because the loop below indexes the expected steps by the
    // plan's count.
    ASSERT_EQ(plan.stepCount, static_cast<int>(c.steps.size()));
    for (int s = 0; s < plan.stepCount; ++s) EXPECT_EQ(plan.steps[s].kind, c.steps[s]);
    EXPECT_EQ(plan.total, c.board + c.row);
  }
}

TEST(MovePlanner, RefusesTotalsOffTheBoard) {
  RowPlan plan;
  EXPECT_FALSE(MovePlanner::PlanRow(5, -7, plan));
  EXPECT_FALSE(MovePlanner::PlanRow(-1, 3, plan));
  // The sum does not fit in 32 bits, so it has to be refused rather than wrapped round to a
  // negative total.
  EXPECT_FALSE(MovePlanner::PlanRow(INT32_MAX, 1, plan));
  EXPECT_TRUE(MovePlanner::PlanRow(5, -5, plan));
  EXPECT_EQ(plan.total, 0);
}

TEST(MovePlanner, UndoesTheBeadGroupsThatDiffer) {
  struct Case {
    int32_t from;
    int32_t to;
    Moves moves;
  };
  // Here the plan depends on two board values and not on a row. From 13 to 7 the ten goes out
  // first, then the ones turn 3 into 7 with 5 in and 1 out. Equal boards need no moves.
  const std::vector<Case> cases = {
      {4, 3, {O(-1)}},        {9, 8, {O(-1)}}, {8, 3, {O(-5)}}, {13, 7, {T(-1), O(5), O(-1)}},
      {50, 5, {T(-5), O(5)}}, {6, 6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    MoveList moves;
    MovePlanner::PlanDifference(c.from, c.to, moves);
    EXPECT_EQ(Moves(moves.begin(), moves.end()), c.moves);
    EXPECT_EQ(MovePlanner::Distance(c.from, c.to), static_cast<int>(c.moves.size()));
  }
}

// The moves of one rod that one leaf of a step makes: the beads themselves (the five-bead
// first, all one way) or a 5's friend pair (adding: the five-bead in, then the friend out;
// subtracting: the friend in, then the five-bead out).
std::string CheckLeaf(const Moves& moves, bool adding) {
  // One move has no order to check. Two moves are the most a leaf can need: the five-bead and one
  // group of one-beads.
  if (moves.size() == 1) return "";
  if (moves.size() != 2) return "a rod moved " + std::to_string(moves.size()) + " times";
  const BeadMove& a = moves[0];
  const BeadMove& b = moves[1];
  if (a.toBar() == b.toBar()) return a.five() && !b.five() ? "" : "direct beads out of order";
  // The two moves go opposite ways here. Adding 4 must be +5 then -1, and subtracting 4 must be +1
  // then -5; the same moves swapped are rejected.
  const bool friendPair = adding ? (a.amount == 5 && !b.five()) : (b.amount == -5 && !a.five());
  return friendPair ? "" : "a 5's friend pair out of order";
}

// Splits moves into runs on one rod and checks each run as a leaf.
std::string CheckLeaves(const Moves& moves) {
  for (size_t i = 0; i < moves.size();) {
    size_t j = i;
    while (j < moves.size() && moves[j].rod == moves[i].rod) ++j;
    const Moves run(moves.begin() + static_cast<long>(i), moves.begin() + static_cast<long>(j));
    int net = 0;
    for (const BeadMove& m : run) net += m.amount;
    // The direction comes from the run's own net and not from the row's sign, because a carry
    // takes beads out while the row adds. In 7 + 6 the ones run is +1, -5, which nets -4 and is
    // checked as a subtraction.
    if (std::string error = CheckLeaf(run, net > 0); !error.empty()) return error;
    i = j;
  }
  return "";
}

// Sums the moves as a board value, each weighted by its rod: T(5) and O(-1) together give 49.
int64_t NetValue(const Moves& moves) {
  int64_t value = 0;
  for (const BeadMove& m : moves) {
    int64_t weight = 1;
    for (int r = 0; r < m.rod; ++r) weight *= 10;
    value += m.amount * weight;
  }
  return value;
}

// What is wrong with the plan of `row` onto `board`, or nothing.
std::string Judge(int32_t board, int32_t row, int maxdigit) {
  RowPlan plan;
  if (!MovePlanner::PlanRow(board, row, plan)) return "not planned";
  BoardDigits beads = BoardDigits::Of(board);
  // Replays the plan bead by bead, asking CanMove before each Move. A plan with the right sum
  // still fails if it takes out a bead that is not in at that moment.
  for (const BeadMove& move : plan.moves) {
    if (!beads.CanMove(move)) return "an impossible move: " + Describe({move});
    beads.Move(move);
  }
  if (beads.Value() != board + row) return "the moves miss the total";

  Number number;
  number.SetValue(row, maxdigit);
  // UpdateSum has to run before the comparison, as it applies the row to the board. The flags
  // Number then holds for each digit must equal those in the plan.
  if (!number.UpdateSum(board)) return "the row is refused";
  for (size_t p = 0; p < number.digitOperations.size(); ++p) {
    if (number.digitOperations[p] != plan.digitOperations[p]) {
      return "digit " + std::to_string(p) + " uses " + std::to_string(plan.digitOperations[p]) +
             ", its flags say " + std::to_string(number.digitOperations[p]);
    }
  }

  const Moves all = MovesOf(plan);
  // Starts above the highest rod so that the first step passes. The rods must then strictly fall,
  // which also rules out two steps for one digit.
  int lastRod = BoardDigits::kRods;
  for (int s = 0; s < plan.stepCount; ++s) {
    const CoachStep& step = plan.steps[s];
    if (step.rod >= lastRod) return "digits not highest first";
    lastRod = step.rod;
    const auto first = all.begin() + step.firstMove;
    const Moves moves(first, first + step.moveCount);
    // Splits the step at its first move on another rod. For the ones step of 99 + 1, `ownRod` is
    // -5, -4 on the ones and `rest` is T(-5), T(-4), H(1).
    size_t own = 0;
    while (own < moves.size() && moves[own].rod == step.rod) ++own;
    const Moves ownRod(moves.begin(), moves.begin() + static_cast<long>(own));
    const Moves rest(moves.begin() + static_cast<long>(own), moves.end());
    int64_t weight = 1;
    for (int r = 0; r < step.rod; ++r) weight *= 10;
    // The value of 1 on the next rod up, which is what a carry or borrow must amount to however
    // many rods it runs through.
    const int64_t carry = weight * 10;
    const int64_t sign = row > 0 ? 1 : -1;
    switch (step.kind) {
      case StepKind::Put:
      case StepKind::Take:
      case StepKind::FiveIn:
      case StepKind::FiveOut:
        if (!rest.empty() || NetValue(ownRod) != sign * step.digit * weight)
          return "not on one rod";
        // Both sides are booleans, so this fails when they disagree: two moves in opposite
        // directions must be named FiveIn or FiveOut, and anything else must not. Adding 7 to 1
        // moves 5 and 2 the same way and stays a Put.
        if ((ownRod.size() == 2 && ownRod[0].toBar() != ownRod[1].toBar()) !=
            (step.kind == StepKind::FiveIn || step.kind == StepKind::FiveOut)) {
          return "a step named wrongly";
        }
        break;
      // The rods above are judged by their net, so a carry through 9s passes too. In 99 + 1 the
      // rest is -50 - 40 + 100 = 10, the carry for the ones, and the own rod gives -9, which is
      // -(10 - 1).
      case StepKind::TenIn:
        // The friend out here first, then 1 in on the next rod.
        if (NetValue(ownRod) != -(10 - step.digit) * weight || NetValue(rest) != carry) {
          return "a carry out of order";
        }
        break;
      // A borrow begins on the higher rods, so the split at the step's own rod does not fit and is
      // made afresh. For the ones step of 112 - 15, the part above is -100 + 50 + 40 = -10 and the
      // part here is +5, the friend of 5.
      case StepKind::TenOut: {
        // 1 out on the next rod first, then the friend in here.
        size_t above = 0;
        while (above < moves.size() && moves[above].rod > step.rod) ++above;
        const Moves next(moves.begin(), moves.begin() + static_cast<long>(above));
        const Moves here(moves.begin() + static_cast<long>(above), moves.end());
        for (const BeadMove& m : here) {
          if (m.rod != step.rod) return "a borrow out of order";
        }
        if (NetValue(next) != -carry || NetValue(here) != (10 - step.digit) * weight) {
          return "a borrow out of order";
        }
        break;
      }
    }
    // The net values above say nothing about the order of beads within a rod, so that is checked
    // here.
    if (std::string error = CheckLeaves(moves); !error.empty()) return error;
  }
  return "";
}

TEST(MovePlanner, EveryRowOfEveryAdmittedLessonProblem) {
  struct Lesson {
    const char* name;
    GenerationRule rule;
  };
  const std::vector<Lesson> lessons = {
      {"lesson 2", ProblemRules::Lesson2()}, {"lesson 3", ProblemRules::Lesson3()},
      {"lesson 4", ProblemRules::Lesson4()}, {"lesson 5", ProblemRules::Lesson5()},
      {"lesson 6", ProblemRules::Lesson6()},
  };
  for (const Lesson& lesson : lessons) {
    SCOPED_TRACE(lesson.name);
    const std::set<ProblemValues> problems = EnumerateAdmitted(lesson.rule);
    // An empty list would let the lesson pass with no row judged.
    ASSERT_FALSE(problems.empty());
    for (const ProblemValues& values : problems) {
      // The running total makes each row meet the board that the rows before it leave.
      int32_t total = 0;
      for (const int32_t row : values) {
        const std::string error = Judge(total, row, lesson.rule.maxdigit);
        ASSERT_EQ(error, "") << total << " then " << row;
        total += row;
      }
    }
  }
}

// Lesson 7's five rows are too many to list whole, but every one of its rows is some two-digit
// row placed on a total from 0 to 495: all of those are planned.
TEST(MovePlanner, EveryTwoDigitRowOnEveryLessonSevenTotal) {
  int crossings = 0;
  for (int32_t total = 0; total <= 495; ++total) {
    for (int32_t m = 10; m <= 99; ++m) {
      for (const int32_t row : {m, -m}) {
        // Skips rows that would take the board below zero, which the planner refuses. With 496
        // totals and 180 signed rows, 4905 pairs drop out and 84375 are judged.
        if (total + row < 0) continue;
        const std::string error = Judge(total, row, 2);
        ASSERT_EQ(error, "") << total << " then " << row;
        RowPlan plan;
        // Planned again because Judge keeps its plan to itself. The result needs no check, as
        // Judge has just accepted the same row.
        MovePlanner::PlanRow(total, row, plan);
        crossings += (plan.digitOperations[0] &
                      (Number::UPSHIFT_TO_OVER_10 | Number::DOWNSHIFT_FROM_OVER_10)) != 0;
      }
    }
  }
  // Shows that the sweep did reach rows whose ones digit carries or borrows, so the loop cannot
  // pass on direct moves alone.
  EXPECT_GT(crossings, 0);
}

}  // namespace
}  // namespace zorvella::coach
