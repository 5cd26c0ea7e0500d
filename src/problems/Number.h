#pragma once

#include <cstdint>
#include <vector>

namespace zorvella::LessonProblem {

// One row of a calculation problem: a signed value, the running total after it, and for every
// digit of the row the abacus techniques that entering it takes (complements, carries, borrows).
// The generators accept or reject whole problems by these flags, and the lesson problems turn
// them into step hints.
class Number {
 public:
  // Flags of one digit position in digitOperations; an entry is the OR of those that apply.
  static constexpr int32_t NOSHIFT = 0;
  static constexpr int32_t UPSHIFT_TO_5 = 1;
  static constexpr int32_t UPSHIFT_TO_10 = 2;
  static constexpr int32_t UPSHIFT_TO_OVER_10 = 4;
  static constexpr int32_t UPSHIFT_TO_10_WITH_5 = 8;
  static constexpr int32_t DOWNSHIFT_FROM_5 = 16;
  static constexpr int32_t DOWNSHIFT_FROM_10 = 32;
  static constexpr int32_t DOWNSHIFT_FROM_OVER_10 = 64;
  static constexpr int32_t DOWNSHIFT_FROM_10_WITH_5 = 128;

  // The widest row a 32-bit value holds with every digit free (999,999,999).
  static constexpr int MAX_DIGITS = 9;

  int32_t value = 0;
  int32_t valDigitNum = 0;
  bool isSign = false;
  std::vector<uint8_t> valDigit;  // ones digit first; empty until a value is set
  std::vector<uint8_t> sumDigit;  // ones digit first; empty until UpdateSum accepts the row
  int32_t sumValue = 0;
  int32_t sumDigitNum = 0;               // kept for the record layout; nothing sets it
  std::vector<int32_t> digitOperations;  // maxdigit + 1 entries once a value is set

  // Draws a row of mindigit..maxdigit digits, subtracted when signflg is set. Throws
  // std::invalid_argument unless 1 <= mindigit <= maxdigit <= MAX_DIGITS.
  void GenerateNumber(int mindigit, int maxdigit, bool signflg);
  // The same with the sign drawn at random, a subtraction half of the time.
  void GenerateNumber(int mindigit, int maxdigit);
  // Makes this the row `val` (non-zero) as GenerateNumber would have drawn it with `maxdigit`,
  // so a given problem can be placed and judged exactly like a drawn one.
  void SetValue(int32_t val, int maxdigit);

  // Places the row after the running total `lastsum`, judging each digit on the columns as the
  // user leaves them, highest digit first. Returns false and changes nothing when the total
  // would go below 0. Throws std::invalid_argument for a negative lastsum or a row without a
  // value, std::overflow_error when the total leaves the 32-bit range.
  bool UpdateSum(int lastsum);

  // Adding b to a needs the five-bead (bring it down, take away the 5's complement).
  static bool getAddUpShift5_Operation(uint8_t a, uint8_t b);
  // Adding b to a carries into the next column.
  static bool getAddUpShift10_Operation(uint8_t a, uint8_t b);
  // Taking b from a needs the five-bead (take it away, add back the 5's complement).
  static bool getSubDownShift5_Operation(uint8_t a, uint8_t b);
  // Taking b from a borrows from the next column.
  static bool getSubDownShift10_Operation(uint8_t a, uint8_t b);

 private:
  static int getDigit(int val);
  // Writes the digits of val into digitval, resizing it to their count.
  static int setDigit(int val, std::vector<uint8_t>& digitval);
  // Clears digitval and writes the digits of val into it without resizing.
  static int setDigit(int val, uint8_t* digitval, int size);
  // a plus b with the lowest b_upperdigitnum - 1 digits of b dropped.
  static int calcByDigit(int a, int b, int b_upperdigitnum);
};

}  // namespace zorvella::LessonProblem
