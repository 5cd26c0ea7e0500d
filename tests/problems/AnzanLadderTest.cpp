/*
 * Checks the ladder of mental arithmetic levels, its grading and unlocking rules, and the problems
 * drawn from it. The ladder is compared entry by entry with a second copy kept here, so a
 * deliberate change has to be made in both. A level is known by its index, lowest first, and both
 * the paper pass marks and the unlocking go by that order.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "platform/Random.h"
#include "problems/AnzanLadder.h"
#include "problems/FlashProblem.h"

namespace zorvella {
namespace {

struct ExpectedLevel {
  const char* name;
  int digits;
  int count;
  int milliseconds;
};

// The federations' ladder as the exam formats list it, written out here once more so that a
// slip in the code's table shows.
constexpr std::array<ExpectedLevel, kAnzanLevelCount> kExpected{{
    {"10級", 1, 4, 4000},  {"9級", 1, 6, 6000},  {"8級", 1, 8, 8000},  {"7級", 1, 10, 10000},
    {"6級", 2, 3, 3000},   {"5級", 2, 4, 4000},  {"4級", 2, 5, 5000},  {"3級", 2, 7, 7000},
    {"2級", 2, 10, 10000}, {"1級", 3, 5, 5000},  {"初段", 3, 7, 7000}, {"2段", 3, 10, 10000},
    {"3段", 3, 10, 7000},  {"4段", 3, 10, 5000}, {"5段", 3, 10, 4500}, {"6段", 3, 10, 4000},
    {"7段", 3, 10, 3500},  {"8段", 3, 10, 3000}, {"9段", 3, 15, 4000}, {"10段", 3, 15, 3000},
}};

TEST(AnzanLadderTest, EveryLevelHasTheFederationsDigitsCountAndTime) {
  ASSERT_EQ(AnzanLevels().size(), kExpected.size());
  for (size_t i = 0; i < kExpected.size(); ++i) {
    const AnzanLevel& level = AnzanLevels()[i];
    SCOPED_TRACE(kExpected[i].name);
    EXPECT_STREQ(level.japanese, kExpected[i].name);
    EXPECT_EQ(level.digits, kExpected[i].digits);
    EXPECT_EQ(level.count, kExpected[i].count);
    EXPECT_EQ(level.milliseconds, kExpected[i].milliseconds);
  }
}

TEST(AnzanLadderTest, TheLowestFourCarryTheMentalPapersPassMarks) {
  constexpr std::array kPass = {250, 300, 350, 400};
  // Levels from index 4 up have no mental paper and must carry a pass mark of 0.
  for (int i = 0; i < kAnzanLevelCount; ++i) {
    EXPECT_EQ(AnzanLevels()[i].paperPass, i < 4 ? kPass[i] : 0) << AnzanLevels()[i].japanese;
  }
  int problems = 0;
  for (const AnzanPaperPart& part : kAnzanPaper) problems += part.problems;
  EXPECT_EQ(problems, 50);
}

TEST(AnzanLadderTest, SeventyPassesFiftyAndSixtyNearlyPassBelowFails) {
  const struct {
    int points;
    AnzanGrade grade;
  } cases[] = {{100, AnzanGrade::Pass},    {70, AnzanGrade::Pass}, {60, AnzanGrade::NearPass},
               {50, AnzanGrade::NearPass}, {40, AnzanGrade::Fail}, {0, AnzanGrade::Fail}};
  for (const auto& c : cases) EXPECT_EQ(GradeOf(c.points), c.grade) << c.points;
}

TEST(AnzanLadderTest, ALevelOpensOnlyWhenTheOneBelowIsPassed) {
  // Index 2 is open though not passed, because index 1 is passed. Index 3 stays shut because index
  // 2 is not.
  const std::array<bool, 4> passed = {true, true, false, false};
  EXPECT_TRUE(LevelOpen(passed, 0));
  EXPECT_TRUE(LevelOpen(passed, 1));
  EXPECT_TRUE(LevelOpen(passed, 2));
  EXPECT_FALSE(LevelOpen(passed, 3));  // no skipping past a level not passed
  const std::array<bool, 2> none = {false, false};
  EXPECT_TRUE(LevelOpen(none, 0));
  EXPECT_FALSE(LevelOpen(none, 1));
  // The index must lie inside the list given, here 0 or 1; one past the end throws as a negative
  // one does.
  EXPECT_THROW(LevelOpen(none, 2), std::out_of_range);
  EXPECT_THROW(LevelOpen(none, -1), std::out_of_range);
}

TEST(FlashProblemTest, EachLevelsNumbersHaveExactlyItsDigits) {
  // A fixed seed makes a failing run repeat with the same numbers.
  Random::InitState(7);
  for (const AnzanLevel& level : AnzanLevels()) {
    for (int run = 0; run < 20; ++run) {
      const FlashProblem problem = CreateFlashProblem(level);
      ASSERT_EQ(static_cast<int>(problem.numbers.size()), level.count);
      int32_t sum = 0;
      for (int32_t number : problem.numbers) {
        // to_string writes no leading zeros, so a 7 drawn for a two-digit level would fail here.
        EXPECT_EQ(static_cast<int>(std::to_string(number).size()), level.digits) << number;
        sum += number;
      }
      EXPECT_EQ(problem.Sum(), sum);
    }
  }
  // Fewer than one digit or one number is refused with an exception, not answered with an empty
  // problem.
  EXPECT_THROW(CreateFlashProblem(0, 4), std::invalid_argument);
  EXPECT_THROW(CreateFlashProblem(2, 0), std::invalid_argument);
}

}  // namespace
}  // namespace zorvella
