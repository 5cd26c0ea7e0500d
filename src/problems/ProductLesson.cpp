/*
 * Keeps the rules of lessons 8 to 14 and uses them to draw, check and enumerate problems. All
 * three take their digit ranges from LowestDigit, so they must agree on which numbers a lesson
 * admits. Numbers are made first and turned into a problem by Make, which multiplies quotient and
 * divisor into the dividend, so a division comes out even without redrawing.
 */
#include "problems/ProductLesson.h"

#include <array>
#include <cstdint>

#include "platform/Random.h"

namespace zorvella::LessonProblem {
namespace {

constexpr std::array<ProductLessonRule, 7> kLessons = {{
    // 九九 on the board: where a product's two digits go by the unit point.
    {8, Operation::Multiply, 1, 1, false},
    {9, Operation::Multiply, 2, 1, false},
    {10, Operation::Multiply, 3, 1, true},
    {11, Operation::Multiply, 2, 2, false},
    {12, Operation::Divide, 2, 1, false},
    {13, Operation::Divide, 3, 1, true},
    {14, Operation::Divide, 2, 2, false},
}};

// `place` counts from the units at 0, so digits - 1 is the leading place. Three digits with zeros
// give lowest digits 1, 0, 0.
int LowestDigit(int digits, int place, bool zeros) {
  if (digits == 1) return 2;
  return place == digits - 1 || !zeros ? 1 : 0;
}

// Whether `value` has exactly `digits` digits, each within what the lesson takes.
bool Fits(int32_t value, int digits, bool zeros) {
  // Peels digits from the units up: 20 without zeros fails at once, as 0 is below 1. Zero and
  // negative values fail at the leading place at the latest.
  for (int place = 0; place < digits; ++place, value /= 10) {
    if (value % 10 < LowestDigit(digits, place, zeros)) return false;
  }
  // A remainder here is a digit too many: 123 checked for two digits leaves 1.
  return value == 0;
}

int32_t DrawNumber(int digits, bool zeros) {
  int32_t value = 0;
  for (int place = digits - 1; place >= 0; --place) {
    value = value * 10 + Random::Range(LowestDigit(digits, place, zeros), 10);
  }
  return value;
}

void ForEachNumber(int digits, bool zeros, const std::function<void(int32_t)>& visit) {
  int32_t low = 1;
  for (int i = 1; i < digits; ++i) low *= 10;
  // For one digit this runs from 1 to 9, and Fits drops the 1.
  for (int32_t value = low; value < low * 10; ++value) {
    if (Fits(value, digits, zeros)) visit(value);
  }
}

// The problem of two drawn numbers: for a division, the quotient and the divisor.
ProductProblem Make(Operation operation, int32_t left, int32_t right) {
  if (operation == Operation::Multiply) return {operation, left, right};
  // Quotient 21 and divisor 4 become 84 ÷ 4.
  return {operation, left * right, right};
}

}  // namespace

int32_t ProductProblem::Answer() const {
  if (operation == Operation::Divide && right == 0) return 0;
  // Widened before the arithmetic, because a 32-bit product, or INT32_MIN / -1, could overflow.
  const int64_t answer =
      operation == Operation::Multiply ? int64_t{left} * right : int64_t{left} / right;
  return answer < INT32_MIN || answer > INT32_MAX ? 0 : static_cast<int32_t>(answer);
}

std::string ProductProblem::Text() const {
  const char* sign = operation == Operation::Multiply ? " × " : " ÷ ";
  return std::to_string(left) + sign + std::to_string(right);
}

bool ProductLessonRule::Admits(const ProductProblem& problem) const {
  // Checking the divisor first also rules out 0 before the remainder is taken below.
  if (problem.operation != operation || !Fits(problem.right, rightDigits, false)) return false;
  if (operation == Operation::Multiply) return Fits(problem.left, leftDigits, zeros);
  return problem.left % problem.right == 0 && Fits(problem.Answer(), leftDigits, zeros);
}

ProductProblem ProductLessonRule::Draw() const {
  // Drawn in its own statement so the left number always uses the random source first; the
  // evaluation order of two arguments is unspecified.
  const int32_t left = DrawNumber(leftDigits, zeros);
  return Make(operation, left, DrawNumber(rightDigits, false));
}

void ProductLessonRule::ForEachAdmitted(
    const std::function<void(const ProductProblem&)>& visit) const {
  ForEachNumber(leftDigits, zeros, [&](int32_t left) {
    ForEachNumber(rightDigits, false, [&](int32_t right) { visit(Make(operation, left, right)); });
  });
}

std::span<const ProductLessonRule> ProductLessons() { return kLessons; }

// The pointer leads into the constant table, so it stays valid for the whole run.
const ProductLessonRule* ProductLessonOf(int lesson) {
  for (const ProductLessonRule& rule : kLessons) {
    if (rule.lesson == lesson) return &rule;
  }
  return nullptr;
}

}  // namespace zorvella::LessonProblem
