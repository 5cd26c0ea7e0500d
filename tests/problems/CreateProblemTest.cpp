/*
 * Tests the problem generators against the rules that define their problems. A generator returns
 * rows of Number, and its paired GenerationRule must admit them; the tests also recompute totals
 * and digit counts themselves, so an error shared by generator and rule can still show. For small
 * lessons the admitted set is enumerated in full and compared with known counts and with what
 * sampling reaches. Hand-picked problems then pin down single rule decisions, and impossible sizes
 * must be refused. Random is put in a fixed state before each sampling test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "problems/CreateProblem.h"
#include "problems/GenerationRule.h"
#include "problems/ProblemRules.h"
#include "support/AdmittedProblems.h"

namespace zorvella::LessonProblem {
namespace {

using Values = std::vector<int32_t>;

// Reduces rows to their signed values, dropping totals and digits, so that problems can be
// compared and stored in a set.
Values ValuesOf(const std::vector<Number>& rows) {
  Values values;
  for (const Number& row : rows) values.push_back(row.value);
  return values;
}

std::string Describe(const Values& values) {
  std::string text;
  for (const int32_t v : values) text += std::to_string(v) + " ";
  return text;
}

// Taking the absolute value first keeps the minus sign from being counted: -10 has two digits, not
// three.
int DigitCount(int32_t value) { return static_cast<int>(std::to_string(std::abs(value)).size()); }

// One generator with the rule it must obey. The digits field is the exact length of each row, not
// an upper limit.
struct FixedGenerator {
  const char* name;
  std::function<std::vector<Number>()> create;
  GenerationRule rule;
  int rows;
  int digits;
};

// The table is built on the first call and then shared. CreateLesson7 is wrapped in a lambda
// because it can also be called with four arguments, and the time attack entries because their
// level has to be bound.
const std::vector<FixedGenerator>& FixedGenerators() {
  static const std::vector<FixedGenerator> generators = {
      {"CreateLesson2", CreateProblem::CreateLesson2, ProblemRules::Lesson2(), 3, 1},
      {"CreateLesson3", CreateProblem::CreateLesson3, ProblemRules::Lesson3(), 3, 1},
      {"CreateLesson4", CreateProblem::CreateLesson4, ProblemRules::Lesson4(), 3, 2},
      {"CreateLesson5", CreateProblem::CreateLesson5, ProblemRules::Lesson5(), 3, 1},
      {"CreateLesson6", CreateProblem::CreateLesson6, ProblemRules::Lesson6(), 3, 1},
      {"CreateLesson7", [] { return CreateProblem::CreateLesson7(); }, ProblemRules::Lesson7(), 5,
       2},
      {"CreateTimeAtack(1)", [] { return CreateProblem::CreateTimeAtack(1); },
       ProblemRules::TimeAtack(1), 5, 1},
      {"CreateTimeAtack(2)", [] { return CreateProblem::CreateTimeAtack(2); },
       ProblemRules::TimeAtack(2), 5, 2},
      {"CreateTimeAtack(3)", [] { return CreateProblem::CreateTimeAtack(3); },
       ProblemRules::TimeAtack(3), 5, 3},
  };
  return generators;
}

// Looks at every pair of rows, not only neighbours, so {3, 1, -3} counts as cancelling although a
// row stands between. Equal values of the same sign do not count.
bool HasCancellingPair(const Values& values) {
  for (size_t a = 0; a < values.size(); ++a) {
    for (size_t b = a + 1; b < values.size(); ++b) {
      if (values[a] == -values[b]) return true;
    }
  }
  return false;
}

TEST(CreateProblemFixed, EveryDrawFitsItsSizesAndRule) {
  // A fixed state gives the same draws on each run, so a failing problem can be reproduced.
  Random::InitState(5);
  for (const FixedGenerator& g : FixedGenerators()) {
    SCOPED_TRACE(g.name);
    for (int i = 0; i < 1500; ++i) {
      const std::vector<Number> rows = g.create();
      const Values values = ValuesOf(rows);
      SCOPED_TRACE(Describe(values));
      // Must come before values[0] is read, as an empty result would make that access undefined.
      ASSERT_EQ(static_cast<int>(rows.size()), g.rows);
      ASSERT_GT(values[0], 0);
      // The total is added up here independently of the rows' own sumValue. For {7, -6, 8} it runs
      // 7, 1, 9, and no step may fall below 0.
      int32_t total = 0;
      for (const Number& row : rows) {
        ASSERT_EQ(DigitCount(row.value), g.digits);
        total += row.value;
        ASSERT_EQ(row.sumValue, total);
        ASSERT_GE(total, 0);
      }
      ASSERT_FALSE(HasCancellingPair(values));
      ASSERT_TRUE(g.rule.Admits(rows));
    }
  }
}

// A change to a rule that lets in or shuts out even one problem usually moves these counts. Lesson
// 6 has only 16 problems, so it is compared member by member as well, which also catches a swap
// that leaves the count unchanged.
TEST(CreateProblemFixed, LessonRulesAdmitExactlyTheirProblemSets) {
  struct Expected {
    const char* name;
    GenerationRule rule;
    size_t count;
  };
  const std::vector<Expected> cases = {
      {"lesson 2", ProblemRules::Lesson2(), 292},    {"lesson 3", ProblemRules::Lesson3(), 220},
      {"lesson 4", ProblemRules::Lesson4(), 81'570}, {"lesson 5", ProblemRules::Lesson5(), 132},
      {"lesson 6", ProblemRules::Lesson6(), 16},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EnumerateAdmitted(c.rule).size(), c.count);
  }
  const std::set<Values> lesson6 = {{5, 7, -6}, {5, 8, -6}, {5, 8, -7}, {5, 9, -6},
                                    {5, 9, -7}, {5, 9, -8}, {6, 6, -7}, {6, 7, -8},
                                    {6, 8, -7}, {6, 8, -9}, {7, 6, -8}, {7, 7, -6},
                                    {7, 7, -8}, {7, 7, -9}, {8, 6, -7}, {8, 6, -9}};
  EXPECT_EQ(EnumerateAdmitted(ProblemRules::Lesson6()), lesson6);
}

// Shows that drawing has no blind spots: everything the rule admits must turn up. Lesson 4 is left
// out of the table; with 81,570 problems it would take far more draws than the others.
TEST(CreateProblemFixed, SamplingReachesEveryAdmittedProblem) {
  struct Sampled {
    const char* name;
    std::function<std::vector<Number>()> create;
    GenerationRule rule;
    int draws;
  };
  // The draw counts leave a wide margin if problems come up about equally often: 20,000 draws over
  // 292 problems is some 68 each, and 3,000 over 16 is about 187. Lower them and a rare miss could
  // fail the test.
  const std::vector<Sampled> cases = {
      {"lesson 2", CreateProblem::CreateLesson2, ProblemRules::Lesson2(), 20'000},
      {"lesson 3", CreateProblem::CreateLesson3, ProblemRules::Lesson3(), 20'000},
      {"lesson 5", CreateProblem::CreateLesson5, ProblemRules::Lesson5(), 20'000},
      {"lesson 6", CreateProblem::CreateLesson6, ProblemRules::Lesson6(), 3'000},
  };
  Random::InitState(17);
  for (const Sampled& c : cases) {
    SCOPED_TRACE(c.name);
    const std::set<Values> admitted = EnumerateAdmitted(c.rule);
    std::set<Values> drawn;
    for (int i = 0; i < c.draws; ++i) {
      const Values values = ValuesOf(c.create());
      // Stops at the first problem outside the rule and prints it. Once the loop is done, the
      // comparison after it can fail only because an admitted problem was never drawn.
      ASSERT_TRUE(admitted.contains(values)) << Describe(values);
      drawn.insert(values);
    }
    EXPECT_EQ(drawn, admitted);
  }
}

TEST(CreateProblemFixed, RulesJudgeKnownProblems) {
  struct Known {
    const char* name;
    GenerationRule rule;
    Values values;
    bool admitted;
    // Tells the two reasons for refusal apart: false here as well means the rule fails on
    // something other than a cancelling pair, while true means that the pair alone was to blame.
    bool admittedWithoutCancelCheck;
  };
  // Some entries worked through: {3, 1, 1} reaches 5 from 4, which needs the five-bead complement
  // that lesson 2 excludes. {1, 1, -2} ends at 0 and still passes, since no single row is undone.
  // {35, 17, 33, 15, -10} runs 35, 52, 85, 100, 90, and the step to 100 carries through a tens
  // column showing 9; with 14 in place of 15 the total stops at 99 and nothing ripples.
  const std::vector<Known> cases = {
      {"lesson 2", ProblemRules::Lesson2(), {7, -6, 8}, true, true},
      {"lesson 2, a row undone", ProblemRules::Lesson2(), {1, 2, -2}, false, true},
      {"lesson 2, the first row undone", ProblemRules::Lesson2(), {1, 1, -1}, false, true},
      {"lesson 2, total 0", ProblemRules::Lesson2(), {1, 1, -2}, true, true},
      {"lesson 2, a five-bead complement", ProblemRules::Lesson2(), {3, 1, 1}, false, false},
      {"lesson 3", ProblemRules::Lesson3(), {8, -2, -4}, true, true},
      {"lesson 3, two complements", ProblemRules::Lesson3(), {3, 3, -3}, false, false},
      {"lesson 3, a carry", ProblemRules::Lesson3(), {3, 4, 3}, false, false},
      {"lesson 4", ProblemRules::Lesson4(), {10, 10, 30}, true, true},
      {"lesson 4, ones digit", ProblemRules::Lesson4(), {74, -11, 24}, true, true},
      {"lesson 5", ProblemRules::Lesson5(), {9, 2, -4}, true, true},
      {"lesson 5, a row undone", ProblemRules::Lesson5(), {1, 9, -9}, false, true},
      {"lesson 5, no borrow", ProblemRules::Lesson5(), {9, 2, 1}, false, false},
      {"lesson 6", ProblemRules::Lesson6(), {5, 8, -7}, true, true},
      {"lesson 6, a row undone", ProblemRules::Lesson6(), {5, 6, -6}, false, true},
      {"lesson 7", ProblemRules::Lesson7(), {35, 17, 33, 15, -10}, true, true},
      {"lesson 7, no ripple", ProblemRules::Lesson7(), {35, 17, 33, 14, -10}, false, false},
      {"time attack", ProblemRules::TimeAtack(1), {6, 2, -3, -1, -4}, true, true},
      {"time attack, a row undone", ProblemRules::TimeAtack(1), {6, 2, -2, 1, 1}, false, true},
      {"wrong row count", ProblemRules::Lesson2(), {7, -6}, false, false},
      {"a subtracted row where all are added",
       ProblemRules::Lesson5_1(1, 2, 4, 150),
       {9, 3, -2, 1},
       false,
       false},
  };
  for (const Known& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + Describe(c.values));
    const auto rows = GenerationRule::PlaceRows(c.values, c.rule.maxdigit);
    // PlaceRows gives no value when a running total drops below 0, so this has to hold before rows
    // is dereferenced.
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(c.rule.Admits(*rows), c.admitted);
    // Works on a copy with only cancelCheck changed, so any difference between the two verdicts
    // comes from that check.
    GenerationRule withoutCancel = c.rule;
    withoutCancel.cancelCheck = false;
    EXPECT_EQ(withoutCancel.Admits(*rows), c.admittedWithoutCancelCheck);
  }
  // 5 - 7 is -2, and a negative running total yields no rows at all.
  EXPECT_EQ(GenerationRule::PlaceRows(Values{5, -7}, 1), std::nullopt);
  EXPECT_EQ(
      ProblemRules::Lesson7().Admits(*GenerationRule::PlaceRows(Values{35, 17, 33, 15, -10}, 2)),
      true);
  EXPECT_EQ(GenerationRule::PlaceRows(Values{35, 17, 33, 15, -10}, 2)->back().sumValue, 90);
}

TEST(CreateProblemParameterised, ReturnTheRequestedRowsUnderTheirRule) {
  struct Parameterised {
    const char* name;
    std::function<std::vector<Number>()> create;
    GenerationRule rule;
    // Set where the rule allows no subtraction, so that rows after the first must be positive.
    bool onlyAdded;
  };
  const std::vector<Parameterised> cases = {
      {"CreateLv2__", [] { return CreateProblem::CreateLv2__(1, 2, 6); },
       ProblemRules::Lv2__(1, 2, 6), false},
      {"CreateLv3", [] { return CreateProblem::CreateLv3(1, 2, 6); }, ProblemRules::Lv3(1, 2, 6),
       false},
      {"CreateLv4", [] { return CreateProblem::CreateLv4(1, 2, 6); }, ProblemRules::Lv4(1, 2, 6),
       false},
      {"CreateLv5", [] { return CreateProblem::CreateLv5(1, 2, 6); }, ProblemRules::Lv5(1, 2, 6),
       false},
      {"CreateLesson5_1", [] { return CreateProblem::CreateLesson5_1(1, 2, 4, 150); },
       ProblemRules::Lesson5_1(1, 2, 4, 150), true},
      {"CreateLesson5_2", [] { return CreateProblem::CreateLesson5_2(1, 2, 4, 150); },
       ProblemRules::Lesson5_2(1, 2, 4, 150), false},
      {"CreateLesson6_0", [] { return CreateProblem::CreateLesson6_0(1, 2, 4, 150); },
       ProblemRules::Lesson6_0(1, 2, 4, 150), true},
      {"CreateLesson6_1", [] { return CreateProblem::CreateLesson6_1(1, 2, 4, 150); },
       ProblemRules::Lesson6_1(1, 2, 4, 150), false},
      {"CreateLesson7", [] { return CreateProblem::CreateLesson7(1, 2, 4, 150); },
       ProblemRules::Lesson7(1, 2, 4, 150), false},
  };
  Random::InitState(23);
  for (const Parameterised& c : cases) {
    SCOPED_TRACE(c.name);
    bool mixedLengths = false;
    for (int i = 0; i < 300; ++i) {
      const std::vector<Number> rows = c.create();
      SCOPED_TRACE(Describe(ValuesOf(rows)));
      ASSERT_EQ(static_cast<int>(rows.size()), c.rule.rows);
      ASSERT_TRUE(c.rule.Admits(rows));
      for (size_t j = 1; j < rows.size(); ++j) {
        if (c.onlyAdded) {
          ASSERT_GT(rows[j].value, 0);
        }
        // The limit is optional and exclusive: with 150, a running total of 149 passes and 150
        // does not.
        if (c.rule.maxval) {
          ASSERT_LT(rows[j].sumValue, *c.rule.maxval);
        }
        // Accumulates over the 300 draws. One problem whose rows differ in length is enough to
        // show that lengths from 1 to 2 digits are mixed within a problem.
        mixedLengths |= rows[j].valDigitNum != rows[0].valDigitNum;
      }
    }
    EXPECT_TRUE(mixedLengths);
  }
}

// Sizes that no problem can meet are refused rather than drawn for ever.
TEST(CreateProblemParameterised, RejectsSizesThatCanNeverFit) {
  // Zero rows is a valid request for CreateLesson7 and gives an empty problem, whereas CreateLv3
  // and CreateLesson6_1 throw for it.
  EXPECT_TRUE(CreateProblem::CreateLesson7(1, 2, 0, 100).empty());
  EXPECT_EQ(CreateProblem::CreateLesson7(1, 2, 1, 100).size(), 1u);
  EXPECT_THROW(CreateProblem::CreateLv3(1, 2, 0), std::invalid_argument);
  EXPECT_THROW(CreateProblem::CreateLesson6_1(1, 2, 0, 100), std::invalid_argument);
  // Here the smallest digit count, 3, lies above the largest, 2.
  EXPECT_THROW(CreateProblem::CreateLv2__(3, 2, 4), std::invalid_argument);
  EXPECT_THROW(CreateProblem::CreateLv5(1, 2, 1), std::invalid_argument);
  EXPECT_THROW(CreateProblem::CreateLesson5_2(1, 2, 3, 0), std::invalid_argument);
  // Three nine-digit rows can total more than a 32-bit value holds; two cannot.
  EXPECT_THROW(CreateProblem::CreateTimeAtack(9), std::invalid_argument);
  EXPECT_THROW(CreateProblem::CreateLv5(1, 9, 3), std::invalid_argument);
  // Two rows reach at most 1,999,999,998, which stays under both the given limit and the 32-bit
  // maximum of 2,147,483,647.
  EXPECT_EQ(CreateProblem::CreateLesson7(9, 9, 2, 2'000'000'000).size(), 2u);
}

}  // namespace
}  // namespace zorvella::LessonProblem
