/*
 * Tests how a Number row is set, drawn and added to a running total. SetValue or GenerateNumber
 * must come first: they store the signed value and its digits and clear the operation flags.
 * UpdateSum then takes the previous total, works out the new one and flags, digit by digit, the
 * abacus techniques the step needs. A total below 0 is an ordinary refusal reported by the return
 * value, while misuse and overflow throw. The static digit tests at the end judge a single column
 * by itself.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "problems/Number.h"

namespace zorvella::LessonProblem {
namespace {

using N = Number;

struct SumCase {
  int lastsum;
  int32_t value;
  std::vector<int32_t> operations;  // ones digit first, maxdigit 3 gives four entries
  const char* why;
};

TEST(NumberUpdateSum, FlagsEachDigitOnTheColumnsAsTheyStand) {
  // Columns are worked from the highest down, so a lower digit sees its neighbour already changed.
  // For 35 + 17 the tens become 4 first; the ones then carry onto that 4, and taking away 7's
  // friend 3 from 5 uses the five-bead, which gives three flags on the ones. For 994 + 106 the
  // hundreds carry by themselves, the tens stay 9, and the carry from 4 + 6 has to pass through
  // them.
  const std::vector<SumCase> cases = {
      {0, 47, {0, 0, 0, 0}, "the first row needs no technique"},
      {3, 4, {N::UPSHIFT_TO_5, 0, 0, 0}, "3 + 4 brings the five-bead down"},
      {2, 2, {0, 0, 0, 0}, "4 is reached with one-beads"},
      {6, -3, {N::DOWNSHIFT_FROM_5, 0, 0, 0}, "6 - 3 takes the five-bead away"},
      {7, -2, {0, 0, 0, 0}, "7 - 2 with one-beads"},
      {7, 5, {N::UPSHIFT_TO_10, 0, 0, 0}, "taking 5 away is the five-bead alone"},
      {6, 7, {N::UPSHIFT_TO_10 | N::DOWNSHIFT_FROM_5, 0, 0, 0}, "carry, 6 - 3 by five-bead"},
      {9, 9, {N::UPSHIFT_TO_10, 0, 0, 0}, "plain carry"},
      {13, -6, {N::DOWNSHIFT_FROM_10 | N::UPSHIFT_TO_5, 0, 0, 0}, "borrow, 3 + 4 by five-bead"},
      {85, 15, {N::UPSHIFT_TO_10 | N::UPSHIFT_TO_OVER_10, 0, 0, 0}, "tens column shows 9"},
      {35,
       17,
       {N::UPSHIFT_TO_10 | N::UPSHIFT_TO_10_WITH_5 | N::DOWNSHIFT_FROM_5, 0, 0, 0},
       "carry onto a 4, 5 - 3 by five-bead"},
      {45, 5, {N::UPSHIFT_TO_10 | N::UPSHIFT_TO_10_WITH_5, 0, 0, 0}, "carry onto a 4"},
      {99, 1, {N::UPSHIFT_TO_10 | N::UPSHIFT_TO_OVER_10, 0, 0, 0}, "carry past the top digit"},
      {112,
       -15,
       {N::DOWNSHIFT_FROM_10 | N::DOWNSHIFT_FROM_OVER_10, 0, 0, 0},
       "tens column shows 0"},
      {63,
       -15,
       {N::DOWNSHIFT_FROM_10 | N::DOWNSHIFT_FROM_10_WITH_5, 0, 0, 0},
       "tens column shows 5"},
      {100, -1, {N::DOWNSHIFT_FROM_10 | N::DOWNSHIFT_FROM_OVER_10, 0, 0, 0}, "borrow through 0"},
      {50, -1, {N::DOWNSHIFT_FROM_10 | N::DOWNSHIFT_FROM_10_WITH_5, 0, 0, 0}, "borrow from 5"},
      {994,
       106,
       {N::UPSHIFT_TO_10 | N::UPSHIFT_TO_OVER_10, 0, N::UPSHIFT_TO_10, 0},
       "each digit of a wide row judged after the higher ones"},
  };
  for (const SumCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.lastsum) + " then " + std::to_string(c.value) + ": " + c.why);
    Number row;
    // With maxdigit 3 the flag list has four entries even for a one-digit value, matching the
    // expected vectors.
    row.SetValue(c.value, 3);
    ASSERT_TRUE(row.UpdateSum(c.lastsum));
    EXPECT_EQ(row.digitOperations, c.operations);
    EXPECT_EQ(row.sumValue, c.lastsum + c.value);
  }
}

TEST(NumberUpdateSum, WritesTheDigitsOfTheTotal) {
  Number row;
  row.SetValue(1, 1);
  ASSERT_TRUE(row.UpdateSum(99));
  // Digits are stored ones first, so 100 reads 0, 0, 1.
  EXPECT_EQ(row.sumDigit, (std::vector<uint8_t>{0, 0, 1}));
  // Reuses the same row on purpose: going from 100 to 2 must drop the two old upper digits instead
  // of leaving zeros behind.
  row.SetValue(-98, 2);
  ASSERT_TRUE(row.UpdateSum(100));
  EXPECT_EQ(row.sumDigit, (std::vector<uint8_t>{2}));
  // A one-digit total gives 0 here, so this is not a count of digits the way valDigitNum is.
  EXPECT_EQ(row.sumDigitNum, 0);
}

TEST(NumberUpdateSum, RefusesANegativeTotalAndKeepsWhatItHeld) {
  Number row;
  row.SetValue(-2, 1);
  ASSERT_TRUE(row.UpdateSum(7));
  row.SetValue(-7, 1);
  row.digitOperations[0] = N::UPSHIFT_TO_5;  // marks the entry so an overwrite would show
  // 5 - 7 would be -2. The sum fields must still describe the earlier 7 - 2 = 5, which also shows
  // that SetValue leaves them alone.
  EXPECT_FALSE(row.UpdateSum(5));
  EXPECT_EQ(row.sumValue, 5);
  EXPECT_EQ(row.sumDigit, std::vector<uint8_t>{5});
  EXPECT_EQ(row.digitOperations, (std::vector<int32_t>{N::UPSHIFT_TO_5, 0}));
  EXPECT_TRUE(row.UpdateSum(7)) << "a total of exactly 0 is allowed";
  EXPECT_EQ(row.sumValue, 0);
}

TEST(NumberUpdateSum, RejectsCallerMistakes) {
  Number unset;
  // No value has been set yet, so there is nothing to add.
  EXPECT_THROW(unset.UpdateSum(3), std::invalid_argument);
  Number row;
  row.SetValue(5, 1);
  EXPECT_THROW(row.UpdateSum(-1), std::invalid_argument);
  row.SetValue(999'999'999, 9);
  // The sum would be 2,999,999,999, above the 32-bit maximum of 2,147,483,647.
  EXPECT_THROW(row.UpdateSum(2'000'000'000), std::overflow_error);
}

TEST(NumberGenerate, DrawsRowsOfTheRequestedSizeAndSign) {
  struct Draw {
    int mindigit, maxdigit;
    int sign;  // +1 added, -1 subtracted, 0 drawn at random
    int lowest, highest;
  };
  const std::vector<Draw> draws = {
      {1, 1, +1, 1, 9}, {2, 2, 0, 10, 99}, {3, 3, -1, 100, 999}, {1, 3, 0, 1, 999}};
  Random::InitState(11);
  for (const Draw& d : draws) {
    SCOPED_TRACE(std::to_string(d.mindigit) + ".." + std::to_string(d.maxdigit));
    // Indexed directly by digit count, hence one extra element; index 0 stays unused.
    std::vector<bool> digitCountSeen(d.maxdigit + 1, false);
    bool sawAdded = false, sawSubtracted = false;
    for (int i = 0; i < 2000; ++i) {
      Number row;
      if (d.sign == 0) {
        // Without the third argument the row picks its own sign; with it, true means subtracted.
        row.GenerateNumber(d.mindigit, d.maxdigit);
      } else {
        row.GenerateNumber(d.mindigit, d.maxdigit, d.sign < 0);
      }
      const int magnitude = row.value < 0 ? -row.value : row.value;
      ASSERT_GE(magnitude, d.lowest);
      ASSERT_LE(magnitude, d.highest);
      ASSERT_EQ(row.isSign, row.value < 0);
      if (d.sign != 0) {
        ASSERT_EQ(row.isSign, d.sign < 0);
      }
      (row.isSign ? sawSubtracted : sawAdded) = true;
      digitCountSeen[row.valDigitNum] = true;
      // Reassembles the value from the top digit down, since valDigit holds the ones first: 2, 7,
      // 4 becomes 4, 47, 472. This proves both the order and the content of the digits.
      int rebuilt = 0;
      for (int p = row.valDigitNum - 1; p >= 0; --p) rebuilt = rebuilt * 10 + row.valDigit[p];
      ASSERT_EQ(rebuilt, magnitude);
      ASSERT_EQ(row.valDigit.size(), static_cast<size_t>(row.valDigitNum));
      // The length follows maxdigit and not the number of digits drawn, so rows of mixed length in
      // one problem have equally long flag lists.
      ASSERT_EQ(row.digitOperations, std::vector<int32_t>(d.maxdigit + 1, 0));
    }
    for (int n = d.mindigit; n <= d.maxdigit; ++n) EXPECT_TRUE(digitCountSeen[n]) << n;
    if (d.sign == 0) {
      EXPECT_TRUE(sawAdded && sawSubtracted);
    }
  }
}

TEST(NumberGenerate, RejectsUnusableDigitRanges) {
  Number row;
  EXPECT_THROW(row.GenerateNumber(0, 1), std::invalid_argument);
  EXPECT_THROW(row.GenerateNumber(3, 2, false), std::invalid_argument);
  // Nine digits is the upper bound, as a ten-digit number need not fit in 32 bits.
  EXPECT_THROW(row.GenerateNumber(1, 10), std::invalid_argument);
  EXPECT_THROW(row.SetValue(0, 1), std::invalid_argument);
  EXPECT_THROW(row.SetValue(123, 2), std::invalid_argument);
  // The lowest int32_t has no positive counterpart in 32 bits, so its magnitude cannot be taken by
  // negation.
  EXPECT_THROW(row.SetValue(std::numeric_limits<int32_t>::min(), 9), std::invalid_argument);
}

TEST(NumberDigitTests, JudgeOneColumn) {
  struct Case {
    uint8_t a, b;
    bool up5, up10, down5, down10;
  };
  // A digit that brings its own five-bead needs no complement: 0, 7 leaves up5 false, though 3, 4
  // sets it. Flags can also combine, since up and down are judged separately: for 7, 3 the sum 10
  // carries, and the difference 4 gives up the five-bead without a borrow.
  const std::vector<Case> cases = {
      {3, 4, true, false, false, true},   {2, 2, false, false, false, false},
      {4, 1, true, false, false, false},  {5, 1, false, false, true, false},
      {6, 3, false, false, true, false},  {9, 4, false, true, false, false},
      {5, 0, false, false, false, false}, {9, 1, false, true, false, false},
      {0, 7, false, false, false, true},  {7, 3, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    EXPECT_EQ(N::getAddUpShift5_Operation(c.a, c.b), c.up5);
    EXPECT_EQ(N::getAddUpShift10_Operation(c.a, c.b), c.up10);
    EXPECT_EQ(N::getSubDownShift5_Operation(c.a, c.b), c.down5);
    EXPECT_EQ(N::getSubDownShift10_Operation(c.a, c.b), c.down10);
  }
}

}  // namespace
}  // namespace zorvella::LessonProblem
