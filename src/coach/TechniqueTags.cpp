#include "coach/TechniqueTags.h"

#include <cstdlib>

#include "coach/MovePlanner.h"

namespace zorvella::coach {

namespace {

using LessonProblem::Number;

void CountUses(ProblemTags& tags, const TechniqueSet& set) {
  for (int i = 0; i < kTechniqueCount; ++i) {
    if (set[i] && tags.uses[i] < 255) ++tags.uses[i];
  }
}

void Count(ProblemTags& tags, const TechniqueSet& set) {
  if (set.any()) ++tags.digits;
  CountUses(tags, set);
}

}  // namespace

TechniqueSet TagsOfDigit(int digit, bool subtract, int32_t operations) {
  TechniqueSet set;
  if (digit == 0) return set;
  const auto has = [operations](int32_t flag) { return (operations & flag) != 0; };
  const auto add = [&set](TechniqueId id) { set.set(IndexOf(id)); };
  if (!subtract && has(Number::UPSHIFT_TO_10)) {
    add(TenFriend(digit, false));
    if (has(Number::DOWNSHIFT_FROM_5)) add(TechniqueId::TenPlusWithFive);
    if (has(Number::UPSHIFT_TO_OVER_10)) add(TechniqueId::CarryThrough9);
    if (has(Number::UPSHIFT_TO_10_WITH_5)) add(TechniqueId::CarryOnto4);
  } else if (subtract && has(Number::DOWNSHIFT_FROM_10)) {
    add(TenFriend(digit, true));
    if (has(Number::UPSHIFT_TO_5)) add(TechniqueId::TenMinusWithFive);
    if (has(Number::DOWNSHIFT_FROM_OVER_10)) add(TechniqueId::BorrowThrough0);
    if (has(Number::DOWNSHIFT_FROM_10_WITH_5)) add(TechniqueId::BorrowFrom5);
  } else if (!subtract && has(Number::UPSHIFT_TO_5)) {
    add(FiveFriend(digit, false));
  } else if (subtract && has(Number::DOWNSHIFT_FROM_5)) {
    add(FiveFriend(digit, true));
  } else {
    add(TechniqueId::Direct);
  }
  return set;
}

TechniqueSet ProblemTags::Set() const {
  TechniqueSet set;
  for (int i = 0; i < kTechniqueCount; ++i) set[i] = uses[i] > 0;
  return set;
}

ProblemTags TagsOfRows(const std::vector<Number>& rows) {
  ProblemTags tags;
  for (const Number& row : rows) {
    for (int p = 0; p < row.valDigitNum; ++p) {
      const int32_t operations =
          static_cast<size_t>(p) < row.digitOperations.size() ? row.digitOperations[p] : 0;
      Count(tags, TagsOfDigit(row.valDigit[p], row.isSign, operations));
    }
  }
  return tags;
}

ProblemTags TagsOfSetting(int32_t value) {
  ProblemTags tags;
  for (int64_t rest = std::abs(static_cast<int64_t>(value)); rest > 0; rest /= 10) {
    Count(tags, TagsOfDigit(static_cast<int>(rest % 10), false, Number::NOSHIFT));
  }
  return tags;
}

ProblemTags TagsOfProductPlan(const ProductPlan& plan) {
  ProblemTags tags = TagsOfSetting(plan.start);
  int32_t board = plan.start;
  RowPlan row;
  for (const ProductStep& step : plan.Steps()) {
    if (!MovePlanner::PlanRow(board, step.row, row)) break;
    TechniqueSet stepSet;
    if (step.kind == ProductStepKind::SetQuotient) {
      stepSet.set(IndexOf(step.fits ? TechniqueId::QuotientFits : TechniqueId::QuotientBeside));
    } else {
      stepSet.set(IndexOf(KukuOf(step.first)));
    }
    const bool subtract = step.row < 0;
    for (int s = 0; s < row.stepCount; ++s) {
      const CoachStep& digit = row.steps[static_cast<size_t>(s)];
      if (digit.kind == StepKind::TenIn && step.kind == ProductStepKind::AddProduct) {
        stepSet.set(IndexOf(TechniqueId::ProductCarry));
      }
      if (digit.kind == StepKind::TenOut) stepSet.set(IndexOf(TechniqueId::ProductBorrow));
      Count(tags, TagsOfDigit(digit.digit, subtract,
                              row.digitOperations[static_cast<size_t>(digit.rod)]));
    }
    CountUses(tags, stepSet);
    board = row.total;
  }
  return tags;
}

}  // namespace zorvella::coach
