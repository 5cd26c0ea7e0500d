#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "coach/ProductPlan.h"
#include "coach/Technique.h"
#include "problems/Number.h"

namespace zorvella::coach {

// The techniques that entering one digit of a row takes, read from its digitOperations entry.
// A 0 digit moves no bead and takes none.
TechniqueSet TagsOfDigit(int digit, bool subtract, int32_t operations);

// What a problem asks of the learner, row by row and rod by rod: every technique it takes and
// how often.
struct ProblemTags {
  std::array<uint8_t, kTechniqueCount> uses{};  // saturates at 255
  int32_t digits = 0;  // digits that move beads: a measure of the problem's length
  TechniqueSet Set() const;
  void Add(const ProblemTags& other);
};

// The techniques of each digit of one placed row, rod 0 the ones; rods the row does not reach
// take none.
using RowDigitTags = std::array<TechniqueSet, 10>;
RowDigitTags TagsOfRowDigits(const LessonProblem::Number& row);
// The tags of one placed row (after UpdateSum), read on the board it is entered onto: a carry
// or borrow is followed up the rods as far as it runs.
ProblemTags TagsOfRow(const LessonProblem::Number& row);
// The tags of a placed problem (every row after UpdateSum). Row 0 is set from an empty board,
// so its digits are direct.
ProblemTags TagsOfRows(const std::vector<LessonProblem::Number>& rows);
// The tags of setting `value` on a cleared board: every non-zero digit is direct.
ProblemTags TagsOfSetting(int32_t value);
// The tags of a planned multiplication or division: the dividend set, then each step's 九九, its
// quotient rule, and every digit of its additions and subtractions with its friends.
ProblemTags TagsOfProductPlan(const ProductPlan& plan);

}  // namespace zorvella::coach
