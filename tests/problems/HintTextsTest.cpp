/*
 * Pins the exact wording of the abacus hints, in English and Japanese. NumberHint describes a
 * single number, while the Append functions take placed rows and add one text for each row that
 * calls for one. Those rows come from GenerationRule::PlaceRows, which works out running totals
 * and digit flags first, so the hints depend on the total a row is added to and not on its value
 * alone. Line breaks and spaces inside the texts are part of what is compared.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "problems/GenerationRule.h"
#include "problems/HintTexts.h"

namespace zorvella::LessonProblem {
namespace {

using Hints = std::vector<std::string>;

// Throws instead of returning an empty optional, so a mistyped table entry fails with a clear
// message rather than reaching the hint code without rows.
std::vector<Number> Rows(const std::vector<int32_t>& values, int maxdigit) {
  auto rows = GenerationRule::PlaceRows(values, maxdigit);
  if (!rows) throw std::invalid_argument("a running total below 0");
  return *rows;
}

TEST(HintTexts, LessonOneNamesTheBeadsOfEachDigit) {
  struct Case {
    int val;
    bool japanese;
    std::string hint;
  };
  // Digits are described from the tens down, with the five-bead split off: 7 is 5 + 2, hence two
  // one-beads. A digit of 5 gets its own wording that names its column, since no one-beads are
  // involved. When both digits are equal the text appears once, as for 88, and 55 drops the column
  // name too. A 0 is still described, as zero one-beads.
  const std::vector<Case> cases = {
      {73, false, "7 is 2 1bead and 5bead\n3 is 3 1bead"},
      {73, true, "7は、一珠2こと、五珠です\n3は、一珠3こです"},
      {55, false, "use only 5bead"},
      {55, true, "五珠だけです"},
      {88, false, "8 is 3 1bead and 5bead"},
      {22, false, "2 is 2 1bead"},
      {22, true, "2は、一珠2こです"},
      {50, false, "The Tens digit uses only 5bead\n0 is 0 1bead"},
      {57, true, "十の位は、五珠だけです\n7は、一珠2こと、五珠です"},
      {65, false, "6 is 1 1bead and 5bead\nThe Ones digit uses only 5bead"},
      {65, true, "6は、一珠1こと、五珠です\n一の位は、五珠だけです"},
      {96, false, "9 is 4 1bead and 5bead\n6 is 1 1bead and 5bead"},
      {41, false, "4 is 4 1bead\n1 is 1 1bead"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.val) + (c.japanese ? " ja" : " en"));
    EXPECT_EQ(HintTexts::NumberHint(c.val, c.japanese), c.hint);
  }
}

TEST(HintTexts, LessonTwoSaysWhichBeadsToMoveForEachRow) {
  struct Case {
    std::vector<int32_t> values;
    bool japanese;
    Hints hints;
  };
  // The first row only sets the starting number and gives no hint. In {9, -6, 5}, subtracting 6
  // lifts the five-bead and lowers one one-bead, leaving 3, and adding 5 then moves the five-bead
  // alone, so two hints result.
  const std::vector<Case> cases = {
      {{1, 7}, false, {"When adding 7,\npulling down a 5bead and\npulling up 2 1bead !"}},
      {{1, 7}, true, {"7を足すときは五珠を下げて一珠を2こ上げよう！"}},
      {{5, -5}, false, {"When subtracting 5,\npulling up a 5bead !"}},
      {{5, -5}, true, {"5を引くときは五珠を上げよう！"}},
      {{3, -3}, false, {"When subtracting 3,\npulling down 3 1bead !"}},
      {{3, -3}, true, {"3を引くときは一珠を3こ下げよう！"}},
      {{9, -6, 5},
       false,
       {"When subtracting 6,\npulling up a 5bead and\npulling down 1 1bead !",
        "When adding 5,\npulling down a 5bead !"}},
      {{1, 3}, true, {"3を足すときは一珠を3こ上げよう！"}},
      {{1, 5}, true, {"5を足すときは五珠を下げよう！"}},
      {{8, -7}, true, {"7を引くときは五珠を上げて一珠を2こ下げよう！"}},
  };
  for (const Case& c : cases) {
    // The function appends, so each case needs its own empty list; a shared one would carry over
    // earlier hints.
    Hints hints;
    HintTexts::AppendBeadHints(Rows(c.values, 1), c.japanese, hints);
    EXPECT_EQ(hints, c.hints);
  }
}

TEST(HintTexts, FriendHintsFollowTheFlaggedDigits) {
  using F = HintTexts::Friend;
  struct Case {
    const char* name;
    std::vector<int32_t> values;
    int maxdigit;
    // Chooses the complement to explain: a digit's friend makes 5 with it for Five and 10 for Ten,
    // so 3 pairs with 2 under one and 7 under the other.
    F kind;
    bool japanese;
    Hints hints;
  };
  // In {74, -11, 24} the totals are 74, 63, 87. Only the ones step 3 + 4 crosses five, so there is
  // a single hint and it speaks of 4, not 24. In {5, 8, -7} adding 8 means taking 2 from a 5,
  // which itself needs the five-bead, yet with Ten only the friend 2 is named.
  const std::vector<Case> cases = {
      {"+3 onto 2",
       {2, 3},
       1,
       F::Five,
       false,
       {"When adding 3,\nsubtracting 2(3's friend)\nand adding a 5bead."}},
      {"+3 onto 2", {2, 3}, 1, F::Five, true, {"3を足す時は3の友達の\n2を引いて五珠を足そう！"}},
      {"-3 from 6",
       {6, -3},
       1,
       F::Five,
       false,
       {"When subtracting 3,\nsubtracting a 5bead and\nadding 2(3's friend).\n"}},
      {"-3 from 6", {6, -3}, 1, F::Five, true, {"3を引くときは五珠を引いて\n3の友達、2を足そう！"}},
      {"lesson 4: only the third row's ones digit",
       {74, -11, 24},
       2,
       F::Five,
       false,
       {"When adding 4,\nsubtracting 1(4's friend)\nand adding a 5bead."}},
      {"+7 onto 4",
       {4, 7},
       1,
       F::Ten,
       false,
       {"When adding 7,\nsubtracting 3(7's friend) and\nadding a 1bead in the next digit."}},
      {"+7 onto 4", {4, 7}, 1, F::Ten, true, {"7を足す時は7の友達の\n3を引いて上の桁を1足そう！"}},
      {"-6 from 15",
       {15, -6},
       2,
       F::Ten,
       false,
       {"When subtracting 6,\nsubtracting a 1bead in the \nnext digit and\nadding 4(6's "
        "friend).\n"}},
      {"-6 from 15",
       {15, -6},
       2,
       F::Ten,
       true,
       {"6を引くときは上の桁を1引いて\n6の友達、4を足そう！"}},
      {"lesson 5: a carry, then a borrow",
       {9, 2, -4},
       1,
       F::Ten,
       false,
       {"When adding 2,\nsubtracting 8(2's friend) and\nadding a 1bead in the next digit.",
        "When subtracting 4,\nsubtracting a 1bead in the \nnext digit and\nadding 6(4's "
        "friend).\n"}},
      {"lesson 6: the five-bead carry is named by its 10's friend",
       {5, 8, -7},
       1,
       F::Ten,
       false,
       {"When adding 8,\nsubtracting 2(8's friend) and\nadding a 1bead in the next digit.",
        "When subtracting 7,\nsubtracting a 1bead in the \nnext digit and\nadding 3(7's "
        "friend).\n"}},
      {"the first row never gives a hint", {7, 1, 1}, 1, F::Five, false, {}},
      {"only the last row flagged",
       {1, 1, 3},
       1,
       F::Five,
       true,
       {"3を足す時は3の友達の\n2を引いて五珠を足そう！"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.japanese ? " ja" : " en"));
    Hints hints;
    HintTexts::AppendFriendHints(Rows(c.values, c.maxdigit), c.kind, c.japanese, hints);
    EXPECT_EQ(hints, c.hints);
  }
}

TEST(HintTexts, NextColumnHintsNameTheOnesTensAndHundreds) {
  struct Case {
    const char* name;
    std::vector<int32_t> values;
    bool japanese;
    Hints hints;
  };
  // For 35 + 17: the tens go first, 3 + 1 = 4, and the carry from the ones then turns that 4 into
  // 5.
  const std::string ontoFourE =
      "When adding 17,\nsubtracting 3(7's friend) \nin the Ones digit\nand setting 5 \nin the Tens "
      "digit";
  // For 85 + 15: the tens reach 9, so the carry from the ones clears them to 0 and moves on to the
  // hundreds.
  const std::string throughNineE =
      "When adding 15,\nsubtracting 5(5's friend) \nin the Ones digit\nand clearing the Tens "
      "digit \nand adding 1 to the next digit.";
  // The borrows mirror the carries. 63 - 15 leaves 5 in the tens, which the borrow turns into 4;
  // 112 - 15 leaves 0 there, so the borrow comes from the hundreds and the tens become 9. The last
  // case runs 19, 31, 62, 59: its carry lands on a 2 and its borrow leaves from a 6, so neither
  // needs a hint.
  const std::vector<Case> cases = {
      {"the lesson problem", {35, 17, 33, 15, -10}, false, {ontoFourE, throughNineE}},
      {"the lesson problem",
       {35, 17, 33, 15, -10},
       true,
       {"17を足す時は一の位は7の友達の3を引いて十の桁は5にして繰り上がろう！",
        "15を足す時は一の位は5の友達の5を引いて十の位は0にして百の位に繰り上がろう！"}},
      {"-15 from 63",
       {63, -15},
       false,
       {"When subtracting 5 of 15,\nsetting 4 in the Tens digit and\nand adding 5(5's friend) "
        "\nin the Ones digit\n"}},
      {"-15 from 63",
       {63, -15},
       true,
       {"15の一の位の5を引くときは十の桁を4にして一の位は5の友達、5を足そう！"}},
      {"-15 from 112",
       {112, -15},
       false,
       {"When subtracting 5 of 15,\nsubtracting 1 from the Hundreds digit and setting 9 to the "
        "Tens digit\nand adding 5(5's friend) \nin the Ones digit\n"}},
      {"-15 from 112",
       {112, -15},
       true,
       {"15の一の位の5を引くときは百の桁を1引いて十の位は9にして一の位は5の友達、5を足そう！"}},
      {"plain carries and five-bead complements give none", {19, 12, 31, -3}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.japanese ? " ja" : " en"));
    Hints hints;
    // Three digits are needed to hold 112, the widest first row in the table.
    HintTexts::AppendNextColumnHints(Rows(c.values, 3), c.japanese, hints);
    EXPECT_EQ(hints, c.hints);
  }
}

}  // namespace
}  // namespace zorvella::LessonProblem
