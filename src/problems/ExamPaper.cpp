/*
 * Draws exam papers from a seed. DrawPaper passes one random generator through the sections in
 * order, and DrawProblem sends each problem to the drawer for its kind. Rejected attempts also
 * consume random numbers, so changing the order or number of draws changes the paper that a given
 * seed produces.
 */
#include "problems/ExamPaper.h"

#include <stdexcept>

namespace zorvella::exams {
namespace {

// PowerOfTen(0) is 1, which makes the range for one digit 1 to 9 and keeps 0 from being drawn.
int64_t PowerOfTen(int digits) {
  int64_t power = 1;
  for (int i = 0; i < digits; ++i) power *= 10;
  return power;
}

// A number of exactly `digits` digits, its last digit not 0 when `noTrailingZero`.
int64_t DrawNumber(int digits, bool noTrailingZero, PaperRandom& random) {
  for (;;) {
    const int64_t value = random.Between(PowerOfTen(digits - 1), PowerOfTen(digits) - 1);
    if (!noTrailingZero || value % 10 != 0) return value;
  }
}

// The digits of each row: every row starts at the fewest, and the digits still owed to the
// total go one at a time to rows that can take another.
std::vector<int> DrawRowDigits(const SectionFormat& section, PaperRandom& random) {
  std::vector<int> digits(section.rows, section.minDigits);
  if (section.totalDigits == 0) {
    for (int& d : digits)
      d = static_cast<int>(random.Between(section.minDigits, section.maxDigits));
    return digits;
  }
  // Ten rows of at least 3 digits with 40 in all leave 10 owed.
  int owed = section.totalDigits - section.rows * section.minDigits;
  // A full row is skipped and another drawn. The loop ends only because DrawMitori has checked
  // that the total fits within the rows' maximum.
  while (owed > 0) {
    const int row = static_cast<int>(random.Between(0, section.rows - 1));
    if (digits[row] < section.maxDigits) {
      ++digits[row];
      --owed;
    }
  }
  return digits;
}

ExamProblem DrawMitori(const SectionFormat& section, PaperRandom& random) {
  // These checks protect the loops below, which have no attempt limit and would never finish on a
  // total the rows cannot reach.
  if (section.rows < 1 || section.minDigits < 1 || section.maxDigits < section.minDigits ||
      (section.totalDigits != 0 && (section.totalDigits < section.rows * section.minDigits ||
                                    section.totalDigits > section.rows * section.maxDigits))) {
    throw std::invalid_argument("a みとり算 section whose rows cannot be drawn");
  }
  ExamProblem problem;
  problem.kind = SectionKind::Mitori;
  for (;;) {
    const std::vector<int> digits = DrawRowDigits(section, random);
    problem.rows.clear();
    int64_t total = 0;
    bool taken = false;
    bool fits = true;
    // Stops at the first negative running total; the whole problem is then drawn afresh, digits
    // included.
    for (size_t i = 0; i < digits.size() && fits; ++i) {
      // About one row in three is taken away where the section has subtractions.
      const bool minus = i > 0 && section.subtractions && random.Chance(1, 3);
      const int64_t value = DrawNumber(digits[i], false, random);
      total += minus ? -value : value;
      taken = taken || minus;
      fits = total >= 0;
      problem.rows.push_back(minus ? -value : value);
    }
    // A single row can never be taken away, so it is excused from needing a subtraction; otherwise
    // the loop would not end.
    if (fits && total > 0 && (taken || !section.subtractions || section.rows < 2)) {
      problem.answer = total;
      return problem;
    }
  }
}

ExamProblem DrawTwoNumbers(const SectionFormat& section, PaperRandom& random) {
  if (section.totalDigits < 2 || section.secondDigits >= section.totalDigits) {
    throw std::invalid_argument("a かけ算 or わり算 section whose numbers cannot be drawn");
  }
  // With a free split the second number gets at most half the digits: 5 in all gives 4 and 1 or 3
  // and 2, so it is never the longer one.
  const int second = section.secondDigits > 0
                         ? section.secondDigits
                         : static_cast<int>(random.Between(1, section.totalDigits / 2));
  const int first = section.totalDigits - second;
  ExamProblem problem;
  problem.kind = section.kind;
  // Starting at 1 makes the loop run at least once. Both numbers are redrawn together when either
  // comes out as 1.
  int64_t a = 1;
  int64_t b = 1;
  while (a < 2 || b < 2) {
    a = DrawNumber(first, true, random);
    b = DrawNumber(second, true, random);
  }
  // Drawing 123 and 4 gives the rows 123 and 4 with answer 492 for a product, and the rows 492 and
  // 4 with answer 123 for a division, which is therefore exact.
  if (section.kind == SectionKind::Multiplication) {
    problem.rows = {a, b};
    problem.answer = a * b;
  } else {
    // The quotient has `first` digits and the divisor `second`: the dividend is their product.
    problem.rows = {a * b, b};
    problem.answer = a;
  }
  return problem;
}

}  // namespace

int DigitCount(int64_t value) {
  if (value < 0) value = -value;
  int digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

// Each row needs the total left by the row before it, so the rows must be handled in order. Values
// are narrowed to 32 bits, so both rows and totals have to fit.
std::vector<LessonProblem::Number> PlacedRows(const ExamProblem& problem) {
  std::vector<LessonProblem::Number> rows(problem.rows.size());
  int32_t total = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    rows[r].SetValue(static_cast<int32_t>(problem.rows[r]), DigitCount(problem.rows[r]));
    rows[r].UpdateSum(total);
    total = rows[r].sumValue;
  }
  return rows;
}

ExamProblem DrawProblem(const SectionFormat& section, PaperRandom& random) {
  return section.kind == SectionKind::Mitori ? DrawMitori(section, random)
                                             : DrawTwoNumbers(section, random);
}

ExamPaper DrawPaper(const ExamFormat& format, uint64_t seed) {
  ExamPaper paper;
  paper.format = &format;
  paper.seed = seed;
  PaperRandom random(seed);
  for (const SectionFormat& section : format.sections) {
    ExamSection drawn;
    // Points into the caller's format rather than copying it, so changing the format's section
    // list would leave this dangling.
    drawn.format = &section;
    for (int i = 0; i < section.problems; ++i)
      drawn.problems.push_back(DrawProblem(section, random));
    paper.sections.push_back(std::move(drawn));
  }
  return paper;
}

}  // namespace zorvella::exams
