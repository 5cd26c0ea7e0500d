// The multiplication and division lessons' generators: what each admits, and that the draws
// from the random source are exactly the admitted problems.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

#include "platform/Random.h"
#include "problems/ProductLesson.h"

namespace zorvella::LessonProblem {
namespace {

constexpr Operation kMul = Operation::Multiply;
constexpr Operation kDiv = Operation::Divide;

// Refused problems sit close to admitted ones, so that a single rule decides each. In lesson 12,
// 84 / 4 = 21 is admitted, while 85 / 4 leaves 1 and 80 / 4 = 20 has a 0. A division is judged by
// its quotient and divisor, so 126 / 6 = 21 passes there too, for all its three-digit dividend.
TEST(ProductLesson, AdmitsOnlyTheLessonsOwnNumbers) {
  struct Case {
    int lesson;
    ProductProblem problem;
    bool admitted;
    const char* why;
  };
  const Case cases[] = {
      {8, {kMul, 3, 7}, true, "a 九九 product"},
      {8, {kMul, 1, 7}, false, "a factor of 1"},
      {8, {kMul, 12, 7}, false, "a multiplicand of two digits"},
      {9, {kMul, 23, 4}, true, "two digits by one"},
      {9, {kMul, 20, 4}, false, "a 0 where the lesson takes none"},
      {9, {kMul, 23, 1}, false, "a multiplier of 1"},
      {9, {kDiv, 92, 4}, false, "a division in a multiplication lesson"},
      {10, {kMul, 305, 6}, true, "a 0 inside, where the lesson takes zeros"},
      {10, {kMul, 99, 6}, false, "two digits where three are asked"},
      {11, {kMul, 47, 38}, true, "two digits by two"},
      {11, {kMul, 47, 30}, false, "a multiplier ending in 0"},
      {12, {kDiv, 84, 4}, true, "a two-digit quotient"},
      {12, {kDiv, 85, 4}, false, "a remainder"},
      {12, {kDiv, 80, 4}, false, "a quotient with a 0"},
      {12, {kDiv, 84, 1}, false, "a divisor of 1"},
      {12, {kDiv, 126, 6}, true, "a three-digit dividend, a two-digit quotient"},
      {13, {kDiv, 8991, 9}, true, "a three-digit quotient"},
      {13, {kDiv, 408, 4}, true, "a 0 inside the quotient"},
      {13, {kDiv, 84, 4}, false, "a two-digit quotient"},
      {13, {kDiv, 408, 0}, false, "a divisor of 0"},
      {14, {kDiv, 782, 34}, true, "a two-digit divisor"},
      {14, {kDiv, 680, 34}, false, "a quotient ending in 0"},
      {14, {kDiv, 184, 8}, false, "a one-digit divisor"},
  };
  for (const Case& c : cases) {
    const ProductLessonRule* rule = ProductLessonOf(c.lesson);
    // Stops the test when a lesson has no rule, because the next line goes through the pointer.
    ASSERT_NE(rule, nullptr) << c.lesson;
    EXPECT_EQ(rule->Admits(c.problem), c.admitted) << "lesson " << c.lesson << ": " << c.why;
  }
  EXPECT_EQ(ProductLessonOf(7), nullptr);
}

TEST(ProductLesson, AnswersAreWholeAndNeverOverflow) {
  // A problem with no int32_t answer gives 0: a divisor of 0, INT32_MAX * 2, and INT32_MIN / -1,
  // whose 2147483648 is one past the largest value.
  const std::pair<ProductProblem, int32_t> cases[] = {
      {{kMul, 23, 4}, 92}, {{kDiv, 85, 4}, 21},  // the whole quotient
      {{kDiv, 85, 0}, 0},  {{kMul, INT32_MAX, 2}, 0}, {{kDiv, INT32_MIN, -1}, 0},
  };
  for (const auto& [problem, answer] : cases) {
    EXPECT_EQ(problem.Answer(), answer) << problem.left << ", " << problem.right;
  }
}

TEST(ProductLesson, EnumeratesEveryAdmittedProblemOnce) {
  // Each count multiplies the free choices. Two digits without a 0 give 9 * 9 = 81, three digits
  // with zeros allowed give 900, and a single digit from 2 to 9 gives 8. For a division the
  // choices are the quotient and the divisor: lesson 12 has 81 * 8 = 648 problems.
  const std::pair<int, size_t> counts[] = {{8, 8 * 8},    {9, 81 * 8},  {10, 900 * 8},
                                           {11, 81 * 81}, {12, 81 * 8}, {13, 900 * 8},
                                           {14, 81 * 81}};
  for (const auto& [lesson, count] : counts) {
    const ProductLessonRule& rule = *ProductLessonOf(lesson);
    // Both numbers together are the key, so the set's size is the number of different problems
    // visited.
    std::set<std::pair<int32_t, int32_t>> seen;
    rule.ForEachAdmitted([&](const ProductProblem& problem) {
      EXPECT_TRUE(rule.Admits(problem)) << problem.left << ", " << problem.right;
      seen.insert({problem.left, problem.right});
    });
    EXPECT_EQ(seen.size(), count) << "lesson " << lesson;
  }
}

TEST(ProductLesson, DrawsOnlyAdmittedProblemsAndReachesThemAll) {
  // A fixed seed makes every run check the same draws.
  Random::InitState(34);
  for (const ProductLessonRule& rule : ProductLessons()) {
    for (int i = 0; i < 2000; ++i) {
      const ProductProblem problem = rule.Draw();
      ASSERT_TRUE(rule.Admits(problem))
          << "lesson " << rule.lesson << ": " << problem.left << ", " << problem.right;
    }
  }
  // The 64 九九 problems of lesson 8 all come up in a few hundred draws.
  std::set<std::pair<int32_t, int32_t>> seen;
  // Were the 64 equally likely, the chance of 2000 draws missing one would be far below one in a
  // billion.
  for (int i = 0; i < 2000; ++i) {
    const ProductProblem problem = ProductLessonOf(8)->Draw();
    seen.insert({problem.left, problem.right});
  }
  EXPECT_EQ(seen.size(), 64u);
}

TEST(ProductLesson, ASeedReplaysTheSameDraws) {
  const ProductLessonRule& rule = *ProductLessonOf(13);
  Random::InitState(7);
  const ProductProblem first = rule.Draw();
  const ProductProblem second = rule.Draw();
  // Seeding again winds the shared random source back, so the draws must be compared in the order
  // they were first made.
  Random::InitState(7);
  EXPECT_EQ(rule.Draw(), first);
  EXPECT_EQ(rule.Draw(), second);
}

}  // namespace
}  // namespace zorvella::LessonProblem
