/*
 * Splits a value into decimal digits and works out which bead techniques each digit needs when
 * entered on a running total. Both ways of drawing end in SetValue, which resets the flags;
 * UpdateSum needs that value and then fills in flags and total. Rows are chained by the caller,
 * who passes one row's sumValue as the next row's lastsum. Digit arrays run ones first, while
 * UpdateSum walks from the highest digit down.
 */
#include "problems/Number.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "platform/Random.h"

namespace zorvella::LessonProblem {
namespace {

constexpr std::array<int64_t, 11> kPowersOfTen{
    1,         10,         100,         1'000,         10'000,        100'000,
    1'000'000, 10'000'000, 100'000'000, 1'000'000'000, 10'000'000'000};

// Digits of a non-negative 32-bit value, plus one column that always reads 0 above them.
constexpr int kWorkingColumns = 11;

void CheckDigitRange(int mindigit, int maxdigit) {
  if (mindigit < 1 || maxdigit < mindigit || maxdigit > Number::MAX_DIGITS) {
    throw std::invalid_argument("Number: a row needs 1 <= mindigit <= maxdigit <= 9 digits");
  }
}

}  // namespace

void Number::GenerateNumber(int mindigit, int maxdigit, bool signflg) {
  CheckDigitRange(mindigit, maxdigit);
  // The length is drawn before the value, so short rows are not crowded out by the far more
  // numerous long ones. Upper bounds are exclusive: two digits give the bounds 10 and 100.
  const int digits = Random::Range(mindigit, maxdigit + 1);
  const int magnitude = Random::Range(static_cast<int>(kPowersOfTen[digits - 1]),
                                      static_cast<int>(kPowersOfTen[digits]));
  SetValue(signflg ? -magnitude : magnitude, maxdigit);
}

void Number::GenerateNumber(int mindigit, int maxdigit) {
  CheckDigitRange(mindigit, maxdigit);
  const bool subtract = Random::Range(0, 2) == 1;
  GenerateNumber(mindigit, maxdigit, subtract);
}

void Number::SetValue(int32_t val, int maxdigit) {
  // getDigit widens before taking the magnitude, so the most negative value is refused too.
  if (val == 0 || maxdigit > MAX_DIGITS || getDigit(val) > maxdigit) {
    throw std::invalid_argument("Number: a row is a non-zero value of at most maxdigit digits");
  }
  value = val;
  isSign = val < 0;
  valDigitNum = setDigit(std::abs(val), valDigit);
  // The entry above the widest digit stays NOSHIFT, as UpdateSum writes just the row's own
  // positions.
  digitOperations.assign(static_cast<size_t>(maxdigit) + 1, NOSHIFT);
}

bool Number::UpdateSum(int lastsum) {
  if (lastsum < 0) throw std::invalid_argument("Number: a running total is never negative");
  if (valDigitNum == 0) throw std::invalid_argument("Number: UpdateSum before a value is set");
  const int64_t total = static_cast<int64_t>(lastsum) + value;
  // This return and the throws around it come before any member is written, so a refused row keeps
  // its earlier state.
  if (total < 0) return false;
  if (total > std::numeric_limits<int32_t>::max()) {
    throw std::overflow_error("Number: the running total leaves the 32-bit range");
  }

  // The columns as the user leaves them after each digit of the row; the partial totals lie
  // between lastsum and the final total, so they always fit, and an empty column reads 0.
  std::array<uint8_t, kWorkingColumns> working{};
  setDigit(lastsum, working.data(), kWorkingColumns);

  for (int p = valDigitNum - 1; p >= 0; --p) {
    int32_t flags = NOSHIFT;
    const uint8_t g = working[p];
    const uint8_t d = valDigit[p];
    const uint8_t c = static_cast<uint8_t>(10 - d);
    // The padding columns keep p + 1 inside the array even for a nine-digit row.
    const uint8_t h = working[p + 1];
    if (!isSign) {
      // For 45 + 7 the ones hold 5, and 5 + 7 carries. The tens hold 4, which adds
      // UPSHIFT_TO_10_WITH_5, and taking the friend 3 from 5 uses the five-bead, which adds
      // DOWNSHIFT_FROM_5.
      if (getAddUpShift10_Operation(g, d)) {
        flags |= UPSHIFT_TO_10;
        if (h == 9) flags |= UPSHIFT_TO_OVER_10;
        if (h == 4) flags |= UPSHIFT_TO_10_WITH_5;
        if (getSubDownShift5_Operation(g, c)) flags |= DOWNSHIFT_FROM_5;
      } else if (getAddUpShift5_Operation(g, d)) {
        flags |= UPSHIFT_TO_5;
      }
    } else {
      // The mirror case, 52 - 7: 2 is less than 7, so it borrows, from a 5 in the tens. Giving
      // back the friend 3 makes 2 + 3 = 5, which adds UPSHIFT_TO_5.
      if (getSubDownShift10_Operation(g, d)) {
        flags |= DOWNSHIFT_FROM_10;
        if (h == 0) flags |= DOWNSHIFT_FROM_OVER_10;
        if (h == 5) flags |= DOWNSHIFT_FROM_10_WITH_5;
        if (getAddUpShift5_Operation(g, c)) flags |= UPSHIFT_TO_5;
      } else if (getSubDownShift5_Operation(g, d)) {
        flags |= DOWNSHIFT_FROM_5;
      }
    }
    digitOperations[p] = flags;
    // Later digits must see the columns after this one. For 45 + 67 the tens step leaves 105, so
    // the ones digit carries into a 0; with the old 4 still there it would be flagged as a carry
    // onto a 4.
    setDigit(calcByDigit(lastsum, value, p + 1), working.data(), kWorkingColumns);
  }

  sumValue = static_cast<int32_t>(total);
  setDigit(sumValue, sumDigit);
  return true;
}

bool Number::getAddUpShift5_Operation(uint8_t a, uint8_t b) {
  return a >= 1 && a <= 4 && b >= 1 && b <= 4 && a + b >= 5;
}

bool Number::getAddUpShift10_Operation(uint8_t a, uint8_t b) { return a + b > 9; }

// 7 - 3 needs the five-bead, because just 2 one-beads are up; 7 - 2 does not, as the last test is
// then 2 < 2.
bool Number::getSubDownShift5_Operation(uint8_t a, uint8_t b) {
  // b - 1 wraps to 255 as a byte, so taking away nothing never needs the five-bead.
  return a >= 5 && b <= 4 && static_cast<uint8_t>(b - 1) < a && a - 5 < b;
}

bool Number::getSubDownShift10_Operation(uint8_t a, uint8_t b) { return a < b; }

int Number::getDigit(int val) {
  int64_t magnitude = std::abs(static_cast<int64_t>(val));
  int digits = 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    ++digits;
  }
  return digits;
}

// Expects a non-negative val, so SetValue passes the magnitude and keeps the sign in isSign.
int Number::setDigit(int val, std::vector<uint8_t>& digitval) {
  const int digits = getDigit(val);
  digitval.resize(static_cast<size_t>(digits), 0);
  for (int i = 0; i < digits; ++i) digitval[i] = static_cast<uint8_t>(val / kPowersOfTen[i] % 10);
  return digits;
}

int Number::setDigit(int val, uint8_t* digitval, int size) {
  const int digits = getDigit(val);
  for (int i = 0; i < size; ++i) {
    digitval[i] = i < digits ? static_cast<uint8_t>(val / kPowersOfTen[i] % 10) : 0;
  }
  return digits;
}

int Number::calcByDigit(int a, int b, int b_upperdigitnum) {
  const int64_t step = kPowersOfTen[b_upperdigitnum - 1];
  // Dropping digits from the magnitude and then restoring the sign keeps both directions alike:
  // with b = -67 and b_upperdigitnum 2, step is 10 and 60 is taken from a.
  const int64_t kept = std::abs(static_cast<int64_t>(b)) / step * step;
  return static_cast<int>(a + (b < 0 ? -kept : kept));
}

}  // namespace zorvella::LessonProblem
