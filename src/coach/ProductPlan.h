#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "coach/ProblemPath.h"
#include "problems/ProductLesson.h"

namespace zorvella::coach {

// What one step of a multiplication or a division enters on the board.
enum class ProductStepKind : uint8_t {
  AddProduct,   // add a 九九 product, its two digits on `tensRod` and the rod to its right
  SetQuotient,  // put a quotient digit on the empty rod `tensRod`
  TakeProduct,  // take a 九九 product away, its two digits on `tensRod` and the rod to its right
};

struct ProductStep {
  ProductStepKind kind = ProductStepKind::AddProduct;
  // The 九九 factors: a digit of the multiplicand (or the quotient digit) and one of the
  // multiplier (or the divisor). SetQuotient: `first` is the digit put on the board.
  int first = 0;
  int second = 0;
  int tensRod = 0;  // rod 0 is the rightmost rod the method uses
  int32_t row = 0;  // the signed amount entered, planned as the move planner plans a row
  // SetQuotient: the divisor fits into as many of the leading digits left to divide, so the
  // digit stands two rods left of them (else just left).
  bool fits = false;

  // The 九九 product, read as two digits ("06" is 0 on the tens rod and 6 beside it).
  int Product() const { return first * second; }
};

// Every step of a multiplication or a division, worked as Japanese classes teach it today.
//
// A multiplication keeps both numbers in the head: the board holds only the sum of the 九九
// products. The unit point is on rod 0; the product of the multiplicand's first digit and the
// multiplier's first digit has its tens digit as many rods left of the unit point, the unit rod
// counted as 1, as the two numbers have digits together; each later digit of either number moves
// its product one rod right.
//
// A division sets the dividend with its units on rod 0 and finds the quotient's units as many
// rods left of them as the divisor has digits, plus one. A quotient digit goes two rods left of
// the part it divides when the divisor's leading digits fit into as many of the dividend's
// leading digits, and on the rod just left of it when they do not; the products of the quotient
// digit and each digit of the divisor are then taken away, starting on the rod to its right.
struct ProductPlan {
  static constexpr int kMaxSteps = ProblemPath::kMaxRows - 1;

  LessonProblem::ProductProblem problem;
  int32_t start = 0;  // the board before the first step: 0, or the dividend
  int32_t end = 0;    // the board when every step is made
  int unitRod = 0;    // the rod of the answer's units
  int rodCount = 0;   // rods 0 to rodCount - 1 hold every bead the steps move
  std::array<ProductStep, kMaxSteps> steps{};
  int stepCount = 0;

  std::span<const ProductStep> Steps() const {
    return {steps.data(), static_cast<size_t>(stepCount)};
  }
  // The rows a ProblemPath follows: the dividend set first (a division), then every step.
  int Rows(std::array<int32_t, ProblemPath::kMaxRows>& rows) const;
  // The step that row `row` of Rows enters, or null for the row that sets the dividend.
  const ProductStep* StepOfRow(int row) const;
  // The answer the board shows at the unit point.
  int32_t ReadAnswer(int32_t board) const;
};

class ProductPlanner {
 public:
  // Plans `problem`; false when it cannot be worked on the board (a factor or divisor of 0 or
  // below, more steps than a path holds, a division with a remainder, a board past ten rods).
  static bool Plan(const LessonProblem::ProductProblem& problem, ProductPlan& plan);
};

}  // namespace zorvella::coach
