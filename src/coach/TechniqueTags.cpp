/*
 * Works out which abacus techniques a problem takes and how often. Each digit's operation flags
 * become a TechniqueSet in TagsOfDigit, and the sets are counted into a ProblemTags per row and
 * then per problem. For rows, the flags on how far a carry or borrow runs are worked out afresh
 * from the board as it stands when the digit is entered. For a multiplication or division, the
 * plan is replayed step by step on a running board, and each step adds its own techniques to those
 * of its digits.
 */
#include "coach/TechniqueTags.h"

#include <cstdint>
#include <cstdlib>

#include "coach/BoardDigits.h"
#include "coach/MovePlanner.h"

namespace zorvella::coach {

namespace {

using LessonProblem::Number;

// Stops at 255 because one more would wrap the byte to 0, and Set would then report the technique
// as unused.
void CountUses(ProblemTags& tags, const TechniqueSet& set) {
  for (int i = 0; i < kTechniqueCount; ++i) {
    if (set[i] && tags.uses[i] < 255) ++tags.uses[i];
  }
}

// A carry from `rod` runs up through every 9 above it (a borrow through every 0) and lands on
// the first rod that takes its 1 without passing it on: 149 + 356 carries from the ones
// through the tens' 9 onto the hundreds' 4, which then needs its 5bead.
int32_t RippleOperations(const BoardDigits& before, int rod, bool subtract) {
  const int passedOn = subtract ? 0 : 9;
  int next = rod + 1;
  while (next < BoardDigits::kRods && before.digit(next) == passedOn) ++next;
  const bool through = next > rod + 1;
  // A carry that runs off the top rod lands on nothing; 0 matches neither the 4 nor the 5 tested
  // below, so no five-bead flag is set.
  const int landing = next < BoardDigits::kRods ? before.digit(next) : 0;
  if (subtract) {
    return (through ? Number::DOWNSHIFT_FROM_OVER_10 : 0) |
           (landing == 5 ? Number::DOWNSHIFT_FROM_10_WITH_5 : 0);
  }
  return (through ? Number::UPSHIFT_TO_OVER_10 : 0) |
         (landing == 4 ? Number::UPSHIFT_TO_10_WITH_5 : 0);
}

constexpr int32_t kRippleFlags = Number::UPSHIFT_TO_OVER_10 | Number::UPSHIFT_TO_10_WITH_5 |
                                 Number::DOWNSHIFT_FROM_OVER_10 | Number::DOWNSHIFT_FROM_10_WITH_5;

// A digit of 0 has an empty set, so it does not add to the problem's length.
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
  // The ten flags are tested before the five flags because one digit can carry both. Adding 6 with
  // UPSHIFT_TO_10 and DOWNSHIFT_FROM_5 gives TenPlus6 and TenPlusWithFive, and no friend of 5.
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

void ProblemTags::Add(const ProblemTags& other) {
  digits += other.digits;
  for (int i = 0; i < kTechniqueCount; ++i) {
    // Summed as int so the clamp sees the true value: 200 + 100 is 300 and becomes 255, where a
    // byte would hold 44.
    const int sum = uses[i] + other.uses[i];
    uses[i] = static_cast<uint8_t>(sum < 255 ? sum : 255);
  }
}

RowDigitTags TagsOfRowDigits(const Number& row) {
  RowDigitTags digits{};
  // The board before the row, then after each of its digits, highest first as it is entered.
  int64_t board = int64_t{row.sumValue} - row.value;
  int64_t place = 1;
  for (int p = 1; p < row.valDigitNum; ++p) place *= 10;
  // The order matters, since each digit meets the board the higher ones have left. In 149 + 356
  // the ones are added to 499, so their carry passes the tens' 9; read against 149, it would seem
  // to land on a 4 in the tens.
  for (int p = row.valDigitNum - 1; p >= 0; --p, place /= 10) {
    const int digit = static_cast<size_t>(p) < row.valDigit.size() ? row.valDigit[p] : 0;
    int32_t operations =
        static_cast<size_t>(p) < row.digitOperations.size() ? row.digitOperations[p] : 0;
    const bool crosses =
        (operations & (row.isSign ? Number::DOWNSHIFT_FROM_10 : Number::UPSHIFT_TO_10)) != 0;
    // BoardDigits takes a 32-bit value; for a board outside that range the row's stored flags are
    // kept as they are.
    if (crosses && board >= 0 && board <= INT32_MAX) {
      const BoardDigits before = BoardDigits::Of(static_cast<int32_t>(board));
      // Only the four ripple flags are replaced. The flags for the digit's own rod stay as stored.
      operations = (operations & ~kRippleFlags) | RippleOperations(before, p, row.isSign);
    }
    if (static_cast<size_t>(p) < digits.size())
      digits[static_cast<size_t>(p)] = TagsOfDigit(digit, row.isSign, operations);
    board += (row.isSign ? -digit : digit) * place;
  }
  return digits;
}

ProblemTags TagsOfRow(const Number& row) {
  ProblemTags tags;
  const RowDigitTags digits = TagsOfRowDigits(row);
  for (int p = row.valDigitNum - 1; p >= 0; --p) {
    if (static_cast<size_t>(p) < digits.size()) Count(tags, digits[static_cast<size_t>(p)]);
  }
  return tags;
}

ProblemTags TagsOfRows(const std::vector<Number>& rows) {
  ProblemTags tags;
  for (const Number& row : rows) tags.Add(TagsOfRow(row));
  return tags;
}

ProblemTags TagsOfSetting(int32_t value) {
  ProblemTags tags;
  // Widened before abs because the lowest int32_t has no positive counterpart in 32 bits. A value
  // of 305 counts two direct digits, and 0 counts none.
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
    // Each step is planned on the total the previous one left. If a step cannot be planned, the
    // tags gathered so far are returned.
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
      // Only an added product counts as a carry between products; a quotient digit that carries
      // does not. As stepSet is a set, several carries in one step count once.
      if (digit.kind == StepKind::TenIn && step.kind == ProductStepKind::AddProduct) {
        stepSet.set(IndexOf(TechniqueId::ProductCarry));
      }
      if (digit.kind == StepKind::TenOut) stepSet.set(IndexOf(TechniqueId::ProductBorrow));
      Count(tags, TagsOfDigit(digit.digit, subtract,
                              row.digitOperations[static_cast<size_t>(digit.rod)]));
    }
    // CountUses rather than Count: the step's digits have already been added to the length one by
    // one.
    CountUses(tags, stepSet);
    board = row.total;
  }
  return tags;
}

}  // namespace zorvella::coach
