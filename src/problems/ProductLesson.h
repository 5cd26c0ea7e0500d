#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace zorvella::LessonProblem {

enum class Operation : uint8_t { Multiply, Divide };

// One problem of the multiplication and division lessons: left × right, or left ÷ right.
struct ProductProblem {
  Operation operation = Operation::Multiply;
  int32_t left = 0;   // the multiplicand, or the dividend
  int32_t right = 0;  // the multiplier, or the divisor
  // The product, or the whole quotient; 0 for a divisor of 0 or an answer past the 32-bit range.
  int32_t Answer() const;
  // As it is written for the learner: "23 × 4", "84 ÷ 4".
  std::string Text() const;
  bool operator==(const ProductProblem&) const = default;
};

// What the problems of one multiplication or division lesson are made of. A multiplication has
// a multiplicand of `leftDigits` digits and a multiplier of `rightDigits`; a division has a
// quotient of `leftDigits` digits and a divisor of `rightDigits`, and leaves no remainder. A
// number of one digit is 2 to 9 (a 1 teaches nothing); a longer one starts with 1 to 9 and its
// other digits are 1 to 9, or 0 to 9 where the lesson takes zeros.
struct ProductLessonRule {
  int lesson = 0;
  Operation operation = Operation::Multiply;
  int leftDigits = 1;
  int rightDigits = 1;
  bool zeros = false;

  bool Admits(const ProductProblem& problem) const;
  // Draws one problem from the platform's random source, every admitted problem equally likely.
  ProductProblem Draw() const;
  // Calls `visit` with every problem the lesson admits.
  void ForEachAdmitted(const std::function<void(const ProductProblem&)>& visit) const;
};

// The multiplication and division lessons, in the order they are taught.
std::span<const ProductLessonRule> ProductLessons();
// The rule of lesson `lesson`, or null when it is not a multiplication or division lesson.
const ProductLessonRule* ProductLessonOf(int lesson);

}  // namespace zorvella::LessonProblem
