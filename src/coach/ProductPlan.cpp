#include "coach/ProductPlan.h"

#include <cstdint>

#include "coach/BoardDigits.h"

namespace zorvella::coach {
namespace {

using LessonProblem::Operation;
using LessonProblem::ProductProblem;

constexpr int32_t kPowers[] = {1,      10,      100,      1000,      10000,
                               100000, 1000000, 10000000, 100000000, 1000000000};

// The digits of a positive value, the highest first; returns how many.
int DigitsOf(int32_t value, std::array<int, BoardDigits::kRods>& digits) {
  int count = 0;
  for (int32_t rest = value; rest > 0; rest /= 10) ++count;
  for (int i = count - 1; i >= 0; --i, value /= 10) digits[static_cast<size_t>(i)] = value % 10;
  return count;
}

class StepWriter {
 public:
  explicit StepWriter(ProductPlan& plan) : plan_(plan) {}
  bool ok() const { return ok_; }

  // A step whose highest digit stands on `rod`; a product of 0 moves nothing and is left out.
  void Write(ProductStepKind kind, int first, int second, int rod) {
    const int value = kind == ProductStepKind::SetQuotient ? first : first * second;
    if (value == 0) return;
    const int unitsRod = kind == ProductStepKind::SetQuotient ? rod : rod - 1;
    if (!ok_ || plan_.stepCount == ProductPlan::kMaxSteps || unitsRod < 0 ||
        rod >= BoardDigits::kRods) {
      ok_ = false;
      return;
    }
    const int32_t amount = value * kPowers[unitsRod];
    ProductStep& step = plan_.steps[static_cast<size_t>(plan_.stepCount++)];
    step = {kind, first, second, rod, kind == ProductStepKind::TakeProduct ? -amount : amount};
    // What is left to divide stands below the quotient digit: its leading digit on the rod
    // just right of it when the divisor does not fit, else one rod further right.
    step.fits = kind == ProductStepKind::SetQuotient && board_ % kPowers[rod] < kPowers[rod - 1];
    board_ += step.row;
    if (rod + 1 > plan_.rodCount) plan_.rodCount = rod + 1;
  }

 private:
  ProductPlan& plan_;
  int32_t board_ = plan_.start;
  bool ok_ = true;
};

bool PlanMultiply(const ProductProblem& problem, ProductPlan& plan) {
  std::array<int, BoardDigits::kRods> left{}, right{};
  const int m = DigitsOf(problem.left, left);
  const int n = DigitsOf(problem.right, right);
  StepWriter writer(plan);
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < n; ++j) {
      writer.Write(ProductStepKind::AddProduct, left[static_cast<size_t>(i)],
                   right[static_cast<size_t>(j)], m + n - 1 - i - j);
    }
  }
  plan.end = static_cast<int32_t>(int64_t{problem.left} * problem.right);
  return writer.ok();
}

bool PlanDivide(const ProductProblem& problem, ProductPlan& plan) {
  if (problem.left % problem.right != 0) return false;
  std::array<int, BoardDigits::kRods> divisor{}, quotient{};
  const int n = DigitsOf(problem.right, divisor);
  const int q = DigitsOf(problem.Answer(), quotient);
  plan.start = problem.left;
  plan.unitRod = n + 1;
  // The board holds the quotient found so far beside what is left to divide.
  if (plan.unitRod + q > BoardDigits::kRods ||
      int64_t{problem.Answer()} * kPowers[plan.unitRod] + problem.left > INT32_MAX) {
    return false;
  }
  std::array<int, BoardDigits::kRods> dividend{};
  plan.rodCount = DigitsOf(problem.left, dividend);
  StepWriter writer(plan);
  for (int i = 0; i < q; ++i) {
    const int digit = quotient[static_cast<size_t>(i)];
    const int rod = plan.unitRod + q - 1 - i;
    writer.Write(ProductStepKind::SetQuotient, digit, 0, rod);
    for (int j = 0; j < n; ++j) {
      writer.Write(ProductStepKind::TakeProduct, digit, divisor[static_cast<size_t>(j)],
                   rod - 1 - j);
    }
  }
  plan.end = problem.Answer() * kPowers[plan.unitRod];
  return writer.ok();
}

}  // namespace

int ProductPlan::Rows(std::array<int32_t, ProblemPath::kMaxRows>& rows) const {
  int count = 0;
  if (start != 0) rows[static_cast<size_t>(count++)] = start;
  for (const ProductStep& step : Steps()) rows[static_cast<size_t>(count++)] = step.row;
  return count;
}

const ProductStep* ProductPlan::StepOfRow(int row) const {
  const int index = row - (start != 0 ? 1 : 0);
  if (index < 0 || index >= stepCount) return nullptr;
  return &steps[static_cast<size_t>(index)];
}

int32_t ProductPlan::ReadAnswer(int32_t board) const { return board / kPowers[unitRod]; }

bool ProductPlanner::Plan(const ProductProblem& problem, ProductPlan& plan) {
  plan = ProductPlan{};
  plan.problem = problem;
  bool planned = problem.left > 0 && problem.right > 0;
  if (planned && problem.operation == Operation::Divide) {
    planned = PlanDivide(problem, plan);
  } else if (planned) {
    planned = int64_t{problem.left} * problem.right <= INT32_MAX && PlanMultiply(problem, plan);
  }
  // A plan given up halfway holds no steps, and its unit rod reads any board.
  if (!planned) {
    plan = ProductPlan{};
    plan.problem = problem;
  }
  return planned;
}

}  // namespace zorvella::coach
