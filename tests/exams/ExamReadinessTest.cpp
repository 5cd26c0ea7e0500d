#include <gtest/gtest.h>

#include <cmath>

#include "exams/ExamReadiness.h"

namespace zorvella::exams {
namespace {

coach::MasteryModel KnowingAll(double known) {
  coach::MasteryModel model;
  for (int t = 0; t < coach::kTechniqueCount; ++t) model.At(t).known = known;
  return model;
}

TEST(PassEstimate, FollowsWhatIsKnownAndThePace) {
  const ExamFormat& league10 = *FindExamFormat(ExamBody::League, 10);
  const ExamFormat& mental7 = *FindExamFormat(ExamBody::FederationMental, 7);
  const struct {
    const ExamFormat* format;
    double known;
    double secondsPerRow;
    double atLeast;
    double atMost;
  } cases[] = {
      // Everything known, quick: passes all but for slips.
      {&league10, 0.99, 3.0, 0.9, 1.0},
      // Everything known but too slow: 15 problems of 6 rows in 7 minutes leave no time for ten
      // at 8 seconds a row.
      {&league10, 0.99, 8.0, 0.0, 0.01},
      // Nothing known: only guesses.
      {&league10, 0.05, 3.0, 0.0, 0.01},
      // Half known: every problem takes several techniques, so rarely all of them.
      {&league10, 0.5, 3.0, 0.0, 0.5},
      // The mental paper's 205 rows in 12 minutes need 3.5 seconds a row for all 50; 40 right
      // pass 7級, out of reach at 4.5 seconds a row.
      // 40 of 50 right with a slip in ten answers.
      {&mental7, 0.99, 3.0, 0.85, 1.0},
      {&mental7, 0.99, 4.5, 0.0, 0.05},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(BodyKey(c.format->body)) + " " + std::to_string(c.format->level) +
                 " known " + std::to_string(c.known) + " pace " + std::to_string(c.secondsPerRow));
    const std::optional<double> estimate =
        PassEstimate(*c.format, KnowingAll(c.known), c.secondsPerRow);
    ASSERT_TRUE(estimate);
    EXPECT_GE(*estimate, c.atLeast);
    EXPECT_LE(*estimate, c.atMost);
  }
}

// A paper of products is passed only by a learner who knows the 九九 and the quotient's place.
TEST(PassEstimate, CoversTheMultiplicationAndDivisionPapers) {
  coach::MasteryModel sumsOnly = KnowingAll(0.99);
  for (int t = static_cast<int>(coach::TechniqueId::Kuku1);
       t <= static_cast<int>(coach::TechniqueId::QuotientBeside); ++t) {
    sumsOnly.At(t).known = 0.05;
  }
  const struct {
    ExamBody body;
    int level;
    double sumsOnlyAtMost;
  } cases[] = {
      // The total passes on the みとり算 and a few lucky products.
      {ExamBody::Federation, 8, 0.3},
      // Every section passes on its own: the products' sections cannot be guessed through.
      {ExamBody::League, 8, 0.01},
  };
  for (const auto& c : cases) {
    const ExamFormat& format = *FindExamFormat(c.body, c.level);
    SCOPED_TRACE(std::string(BodyKey(c.body)) + " " + std::to_string(c.level));
    EXPECT_GE(PassEstimate(format, KnowingAll(0.99), 1.0).value_or(0.0), 0.8);
    EXPECT_LE(PassEstimate(format, sumsOnly, 1.0).value_or(1.0), c.sumsOnlyAtMost);
    // A product's steps are its rows: at 20 seconds a step the time runs out first.
    EXPECT_LE(PassEstimate(format, KnowingAll(0.99), 20.0).value_or(1.0), 0.05);
  }
}

TEST(PassEstimate, GivesNoneForAPaceThatIsNoTime) {
  const ExamFormat& league15 = *FindExamFormat(ExamBody::League, 15);
  EXPECT_FALSE(PassEstimate(league15, KnowingAll(0.99), -1.0));
  EXPECT_FALSE(PassEstimate(league15, KnowingAll(0.99), std::nan("")));
  // No time at all answers every problem.
  EXPECT_GT(PassEstimate(league15, KnowingAll(0.99), 0.0).value_or(0.0), 0.9);
}

DayProgress Day(int32_t day, int32_t problems, int32_t seconds) {
  DayProgress entry;
  entry.day = day;
  entry.problems = problems;
  entry.seconds = seconds;
  return entry;
}

TEST(SecondsPerRow, ComesFromTheRecentDaysOnly) {
  Progress record;
  EXPECT_FALSE(SecondsPerRow(record));
  // An old slow day, then fourteen recent days of 10 three-row problems in 60 seconds.
  record.days.push_back(Day(1, 10, 3000));
  for (int day = 2; day <= 15; ++day) {
    record.days.push_back(Day(day, 10, 60));
  }
  ASSERT_TRUE(SecondsPerRow(record));
  EXPECT_DOUBLE_EQ(*SecondsPerRow(record), 2.0);
  record.days.assign(1, Day(3, 0, 0));
  EXPECT_FALSE(SecondsPerRow(record));
}

}  // namespace
}  // namespace zorvella::exams
