/*
 * Checks the sentences that explain bead moves, in both languages, by planning a row with
 * MovePlanner::PlanRow and asking CoachPhrases::Step about the moves of that plan. Two tables pin
 * exact sentences, first for single steps and then for steps nested inside a carry or borrow. The
 * remaining tests sweep the rows of whole lessons, where exact text would be too much to list, and
 * only require that both languages name the move. The phrases all come through Said, so tables and
 * sweeps look at the same plain text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "coach/CoachPhrases.h"
#include "platform/TextLayout.h"
#include "problems/ProblemRules.h"
#include "support/AdmittedProblems.h"

namespace zorvella::coach {
namespace {

using LessonProblem::ProblemRules;

// The words as read, the phrase breaks left out.
std::string Said(const RowPlan& plan, int move, bool japanese) {
  // A phrase depends on the step that holds the move and on the move's own role in it, so two
  // moves of one step can read differently.
  const std::string text =
      CoachPhrases::Step(plan.StepOf(move), plan.roles[static_cast<size_t>(move)], japanese);
  return PlainText(text);
}

TEST(CoachPhrases, SayEachStepWithItsFriend) {
  struct Case {
    // The value on the board before the row is added. For 4 + 7 the ones cannot hold 11, so 7 is
    // made as 10 - 3: 3 away here and 1 into the next rod.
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
      {15, -6, "となりの1をはらって、\n4を入れる", "Take 1 from the next rod, put in 4."},
  };
  for (const Case& c : cases) {
    RowPlan plan;
    ASSERT_TRUE(MovePlanner::PlanRow(c.board, c.row, plan));
    ASSERT_EQ(plan.stepCount, 1);
    // The plan is a single step, so whichever of its moves is asked about, the same whole sentence
    // must come back.
    for (int m = 0; m < plan.moves.size(); ++m) {
      EXPECT_EQ(Said(plan, m, true), c.japanese);
      EXPECT_EQ(Said(plan, m, false), c.english);
    }
  }
}

// Inside a 10's friend, the moves that need work of their own are said as that work, the way
// a teacher explains 6 + 7 at the board.
TEST(CoachPhrases, SayTheLitPartOfANestedStep) {
  struct Case {
    const char* what;
    int32_t board;
    int32_t row;
    // An index into plan.moves, not a step number. In 6 + 7, move 0 puts in 2 as part of taking 3
    // away (6 + 2 - 5 = 3), and move 2 is the carry that brings 3 to 13.
    int move;
    const char* japanese;
    const char* english;
  };
  const std::vector<Case> cases = {
      {"6 + 7, the friend taken with the 5's friend", 6, 7, 0, "3をはらう：\n2を入れて、5をはらう",
       "Take away 3: put in 2, take away 5."},
      {"6 + 7, then the carry", 6, 7, 2, "3をはらって、\nとなりに1を入れる",
       "Take away 3, put 1 in the next rod."},
      {"13 - 8, the friend added back with the 5's friend", 13, -8, 1,
       "2を入れる：\n5を入れて、3をはらう", "Put in 2: put in 5, take away 3."},
      {"45 + 7, the carry onto a 4", 45, 7, 2, "となりに1を入れる：\n5を入れて、4をはらう",
       "Put 1 in the next rod: put in 5, take away 4."},
      {"63 - 15, the borrow from a 5", 53, -5, 0, "となりの1をはらう：\n4を入れて、5をはらう",
       "Take 1 from the next rod: put in 4, take away 5."},
      {"95 + 5, the 9 passed", 95, 5, 1, "となりが9なので、9をはらって、\nそのとなりに1を入れる",
       "The next rod is 9: take away 9, put 1 in the rod after."},
      {"95 + 5, the 1 past the 9", 95, 5, 3,
       "となりが9なので、9をはらって、\nそのとなりに1を入れる",
       "The next rod is 9: take away 9, put 1 in the rod after."},
      {"101 - 2, the 1 borrowed past the 0", 101, -2, 0,
       "となりが0なので、そのとなりの\n1をはらって、9を入れる",
       "The next rod is 0: take 1 from the rod after, put in 9."},
      {"149 + 356, the 1 onto a 4 past the 9", 149 + 350, 6, 3,
       "そのとなりに1を入れる：\n5を入れて、4をはらう",
       "Put 1 in the rod after: put in 5, take away 4."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RowPlan plan;
    ASSERT_TRUE(MovePlanner::PlanRow(c.board, c.row, plan));
    // Said indexes the plan's roles with this move, so a plan shorter than expected has to stop
    // the test here.
    ASSERT_LT(c.move, plan.moves.size());
    EXPECT_EQ(Said(plan, c.move, true), c.japanese);
    EXPECT_EQ(Said(plan, c.move, false), c.english);
  }
}

// Whether a phrase names a move: its way (in or away) with its own count of beads, or with the
// count of the group it makes with its neighbour on the same rod and the same way (a 7 put in
// as the five-bead and two one-beads, a 9 cleared).
bool Names(std::string japanese, const std::string& english, const RowPlan& plan, int move) {
  // A line break may fall inside the words searched for below, so the breaks go first; the string
  // is a copy and the caller keeps its text.
  std::erase(japanese, '\n');
  const BeadMove& m = plan.moves[move];
  // The counts that may name this move. For a 7 put in as 5 and 2, the move of 5 accepts 5 or 7
  // and the move of 2 accepts 2 or 7.
  std::set<int> counts = {std::abs(m.amount)};
  for (const int other : {move - 1, move + 1}) {
    if (other < 0 || other >= plan.moves.size()) continue;
    const BeadMove& n = plan.moves[other];
    // Both the rod and the direction must match: a 5 put in beside a 1 taken away is two actions,
    // and their sum of 4 would name neither.
    if (n.rod == m.rod && (n.amount > 0) == (m.amount > 0)) {
      counts.insert(std::abs(m.amount + n.amount));
    }
  }
  for (const int count : counts) {
    const std::string c = std::to_string(count);
    const bool ja = japanese.find(c + (m.amount > 0 ? "を入れ" : "をはら")) != std::string::npos;
    // The first letter is left off so that the words match both at the start of a sentence and
    // after a comma or colon.
    const bool en = m.amount > 0 ? english.find("ut in " + c) != std::string::npos ||
                                       english.find("ut " + c + " in") != std::string::npos
                                 : english.find("ake away " + c) != std::string::npos ||
                                       english.find("ake " + c + " from") != std::string::npos;
    // Both languages must use the same count; a Japanese 5 with an English 7 does not pass.
    if (ja && en) return true;
  }
  return false;
}

// A void helper because ASSERT macros return from the function they stand in. A failure ends the
// check of this row only, and the sweeps go on to the next one.
void ExpectEveryMoveNamed(int32_t total, int32_t row) {
  RowPlan plan;
  ASSERT_TRUE(MovePlanner::PlanRow(total, row, plan));
  for (int m = 0; m < plan.moves.size(); ++m) {
    const std::string japanese = Said(plan, m, true);
    const std::string english = Said(plan, m, false);
    ASSERT_TRUE(Names(japanese, english, plan, m))
        << total << (row > 0 ? " + " : " - ") << std::abs(row) << ", move " << m << ": " << japanese
        << " / " << english;
  }
}

TEST(CoachPhrases, EveryLitMoveOfLessonsFiveAndSixIsNamed) {
  for (const auto& rule : {ProblemRules::Lesson5(), ProblemRules::Lesson6()}) {
    for (const ProblemValues& values : EnumerateAdmitted(rule)) {
      // Each row is planned on the total of the rows before it, since the beads already on the
      // board decide which moves it needs.
      int32_t total = 0;
      for (const int32_t row : values) {
        ExpectEveryMoveNamed(total, row);
        total += row;
      }
    }
  }
}

// Lesson 7's rows are two-digit rows on a total from 0 to 495.
TEST(CoachPhrases, EveryLitMoveOfLessonSevenIsNamed) {
  for (int32_t total = 0; total <= 495; ++total) {
    for (int32_t m = 10; m <= 99; ++m) {
      for (const int32_t row : {m, -m}) {
        // Leaves out subtractions that would go below zero: on a total of 12, the row -12 is
        // checked and -13 is not.
        if (total + row >= 0) ExpectEveryMoveNamed(total, row);
      }
    }
  }
}

}  // namespace
}  // namespace zorvella::coach
