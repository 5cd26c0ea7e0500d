/*
 * Checks which bead techniques the coach reads off a problem, and the table that lists those
 * techniques. Addition and subtraction rows are first placed as digits by PlaceRows and then read
 * by TagsOfRows; a multiplication or division is first worked out by ProductPlanner::Plan and then
 * read by TagsOfProductPlan. Both readings end in a TechniqueSet, whose bits are numbered by
 * IndexOf, the same numbering that the use counts and the key lookup follow.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "coach/ProductPlan.h"
#include "coach/Technique.h"
#include "coach/TechniqueTags.h"
#include "problems/GenerationRule.h"

namespace zorvella::coach {
namespace {

using LessonProblem::GenerationRule;
using T = TechniqueId;

struct TagCase {
  // Signed and summed in order from zero: {7, -6, 8} runs through 7, 1 and 9.
  std::vector<int32_t> rows;
  std::vector<T> techniques;  // every technique the problem takes, each once
  const char* why;
};

// Leaves a space after the last number too, so {7, -6, 8} is traced as "7 -6 8 : ".
std::string Describe(const std::vector<int32_t>& rows) {
  std::string text;
  for (const int32_t row : rows) text += std::to_string(row) + " ";
  return text;
}

TEST(TechniqueTags, ReadsEachRowAndRodOfAProblem) {
  // The digits of a row go from the highest rod down, which decides what a carry meets. In 633 +
  // 869, 6 + 8 leaves 4 on the hundreds, 3 + 6 makes the tens 9, and then 3 + 9 carries through
  // that 9 onto the 4, giving 1502.
  const std::vector<TagCase> cases = {
      {{7, -6, 8}, {T::Direct}, "lesson 2: beads moved directly"},
      {{3, 4}, {T::Direct, T::FivePlus4}, "3 + 4: 5bead down, take away 1"},
      {{6, -3}, {T::Direct, T::FiveMinus3}, "6 - 3: add 2, 5bead away"},
      {{7, 5}, {T::Direct, T::TenPlus5}, "the friend 5 is the 5bead alone"},
      {{6, 7}, {T::Direct, T::TenPlus7, T::TenPlusWithFive}, "6 - 3 inside the carry"},
      {{13, -6}, {T::Direct, T::TenMinus6, T::TenMinusWithFive}, "3 + 4 inside the borrow"},
      {{85, 15}, {T::Direct, T::TenPlus5, T::CarryThrough9}, "the tens show 9 after their 1"},
      {{35, 17},
       {T::Direct, T::TenPlus7, T::TenPlusWithFive, T::CarryOnto4},
       "carry onto a 4, 5 - 3 with the 5bead"},
      {{112, -15}, {T::Direct, T::TenMinus5, T::BorrowThrough0}, "the tens show 0"},
      {{63, -15}, {T::Direct, T::TenMinus5, T::BorrowFrom5}, "the tens show 5"},
      {{10, 10, 30}, {T::Direct, T::FivePlus3}, "a 0 digit moves no bead"},
      {{9, 1, -4}, {T::Direct, T::TenPlus1, T::TenMinus4}, "one plain carry, one plain borrow"},
      {{99, 1}, {T::Direct, T::TenPlus1, T::CarryThrough9}, "through the tens' 9 onto a 0"},
      {{149, 356},
       {T::Direct, T::TenPlus6, T::CarryThrough9, T::CarryOnto4},
       "through the tens' 9 onto the hundreds' 4"},
      {{633, 869},
       {T::Direct, T::TenPlus8, T::TenPlusWithFive, T::TenPlus9, T::CarryThrough9, T::CarryOnto4},
       "the ones' carry runs through 9 onto the 4 the hundreds' carry left"},
      {{1224, -726},
       {T::Direct, T::TenMinus7, T::TenMinusWithFive, T::TenMinus6, T::BorrowThrough0,
        T::BorrowFrom5},
       "through the tens' 0 from the 5 the hundreds' borrow left"},
      {{933, -437},
       {T::Direct, T::TenMinus7, T::TenMinusWithFive, T::BorrowThrough0, T::BorrowFrom5},
       "through the tens' 0 from the hundreds' 5"},
      {{1999, 1}, {T::Direct, T::TenPlus1, T::CarryThrough9}, "through three 9s onto a 1"},
  };
  for (const TagCase& c : cases) {
    SCOPED_TRACE(Describe(c.rows) + ": " + c.why);
    // Four rods hold the largest total here, 1999 + 1 = 2000.
    const auto rows = GenerationRule::PlaceRows(c.rows, 4);
    // Must stay an ASSERT, since the optional is dereferenced below; a failure ends the whole
    // test, leaving the later cases unrun.
    ASSERT_TRUE(rows.has_value());
    TechniqueSet expected;
    for (const T id : c.techniques) expected.set(IndexOf(id));
    // Whole sets are compared, so a surplus tag fails just as a missing one does.
    EXPECT_EQ(TagsOfRows(*rows).Set(), expected);
  }
}

TEST(TechniqueTags, CountsEveryDigitThatMovesBeads) {
  const auto rows = GenerationRule::PlaceRows(std::vector<int32_t>{35, 17, 33}, 2);
  ASSERT_TRUE(rows.has_value());
  const ProblemTags tags = TagsOfRows(*rows);
  // 35: two direct digits; 17: the tens direct, the ones carry; 52 + 33: the tens direct, the
  // ones 2 + 3 with the 5bead.
  EXPECT_EQ(tags.uses[IndexOf(T::Direct)], 4);
  EXPECT_EQ(tags.uses[IndexOf(T::TenPlus7)], 1);
  EXPECT_EQ(tags.uses[IndexOf(T::FivePlus3)], 1);
  // Three rows of two digits. The carry of 35 + 17 onto the tens' 4 is a tag of its own but adds
  // no digit.
  EXPECT_EQ(tags.digits, 6);

  // Of 50 only the 5 counts, because the 0 moves no bead.
  EXPECT_EQ(TagsOfSetting(50).Set(), TechniqueSet().set(IndexOf(T::Direct)));
  EXPECT_EQ(TagsOfSetting(50).digits, 1);
}

TEST(TechniqueTable, KeysAreUniqueAndEveryGroupIsTaughtInOrder) {
  std::set<std::string_view> keys;
  int lastLesson = 0;
  TechniqueGroup lastGroup = TechniqueGroup::Direct;
  for (const Technique& technique : Techniques()) {
    // A repeated key is not inserted, which makes second false.
    EXPECT_TRUE(keys.insert(technique.key).second) << technique.key;
    EXPECT_EQ(TechniqueIndexOfKey(technique.key), IndexOf(technique.id));
    EXPECT_FALSE(technique.nameJ.empty() || technique.nameE.empty()) << technique.key;
    // Equal is allowed, as techniques of one group stand together; a group that came back after a
    // later one would compare lower and fail.
    EXPECT_GE(technique.group, lastGroup) << technique.key << " is listed outside its group";
    EXPECT_GE(GroupOf(technique.id).firstLesson, lastLesson);
    lastGroup = technique.group;
    lastLesson = GroupOf(technique.id).firstLesson;
  }
  // An unknown key yields the count instead of throwing, so a caller has to compare before using
  // the result as an index.
  EXPECT_EQ(TechniqueIndexOfKey("no such"), kTechniqueCount);
  EXPECT_THROW(FiveFriend(5, false), std::out_of_range);
  EXPECT_THROW(TenFriend(0, true), std::out_of_range);
  EXPECT_THROW(KukuOf(10), std::out_of_range);
}

// The progress screen shows the groups of the lessons there are, and never none.
TEST(TechniqueTable, TheGroupsShownAreThoseOfTheLessonsThereAre) {
  const std::pair<int, TechniqueGroup> cases[] = {
      {0, TechniqueGroup::Direct},    {7, TechniqueGroup::NextDigit},
      {8, TechniqueGroup::Kuku},      {11, TechniqueGroup::Products},
      {12, TechniqueGroup::Division}, {14, TechniqueGroup::Division},
  };
  for (const auto& [lessons, last] : cases) {
    // Calling back() needs a non-empty list, so even 0 lessons must yield the Direct group.
    EXPECT_EQ(TechniqueGroupsUpTo(lessons).back().group, last) << lessons << " lessons";
  }
}

TEST(TechniqueTags, ReadsEachStepOfAMultiplicationOrDivision) {
  using LessonProblem::Operation;
  struct Case {
    LessonProblem::ProductProblem problem;
    std::vector<T> techniques;  // every technique the problem takes, each once
    const char* why;
  };
  // The Kuku tags follow the digits of the multiplicand or the quotient, not the other factor: 23
  // x 4 takes Kuku2 and Kuku3, and 104 / 8 = 13 takes Kuku1 and Kuku3. Partial products overlap by
  // one rod: for 25 x 4, 08 is set first, then the 2 of 20 lands on the 8, and 8 + 2 carries to
  // make 100.
  const std::vector<Case> cases = {
      {{Operation::Multiply, 23, 4}, {T::Direct, T::Kuku2, T::Kuku3}, "08 and 12 side by side"},
      {{Operation::Multiply, 25, 4},
       {T::Direct, T::Kuku2, T::Kuku5, T::TenPlus2, T::ProductCarry},
       "20 onto 08 carries"},
      {{Operation::Multiply, 13, 4},
       {T::Direct, T::Kuku1, T::Kuku3, T::FivePlus1},
       "the 1 of 12 onto the 4 of 04"},
      {{Operation::Divide, 84, 4},
       {T::Direct, T::Kuku1, T::Kuku2, T::QuotientFits},
       "8 and then 4 take 4: two rods left both times"},
      {{Operation::Divide, 104, 8},
       {T::Direct, T::Kuku1, T::Kuku3, T::QuotientBeside, T::TenMinus8, T::ProductBorrow},
       "1 does not take 8; 10 - 08 borrows"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so no steps of an earlier problem can reach the tags of the next.
    ProductPlan plan;
    ASSERT_TRUE(ProductPlanner::Plan(c.problem, plan)) << c.why;
    TechniqueSet expected;
    for (const T technique : c.techniques) expected.set(IndexOf(technique));
    EXPECT_EQ(TagsOfProductPlan(plan).Set(), expected) << c.why;
  }
}

}  // namespace
}  // namespace zorvella::coach
