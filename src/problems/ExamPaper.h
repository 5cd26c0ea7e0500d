#pragma once

#include <cstdint>
#include <vector>

#include "problems/ExamFormat.h"
#include "problems/Number.h"
#include "problems/PaperRandom.h"

namespace zorvella::exams {

// One problem of a paper. A みとり算 problem's rows are signed, the first added; a かけ算
// problem's are the multiplicand and the multiplier, a わり算 problem's the dividend and the
// divisor.
struct ExamProblem {
  SectionKind kind = SectionKind::Mitori;
  std::vector<int64_t> rows;
  int64_t answer = 0;
};

struct ExamSection {
  const SectionFormat* format = nullptr;
  std::vector<ExamProblem> problems;
};

struct ExamPaper {
  const ExamFormat* format = nullptr;
  uint64_t seed = 0;
  std::vector<ExamSection> sections;
};

// The paper of `format` for `seed`: the same seed gives the same paper everywhere. `format`
// must outlive the paper (the table's entries live as long as the program).
ExamPaper DrawPaper(const ExamFormat& format, uint64_t seed);

// One problem of a section, drawn again until it keeps the section's rules: every row of its
// digits (and all its rows of the digits in all, 字, where the level fixes them), the running
// total never below 0, an answer above 0, at least one row taken away where the section has
// subtractions; a product's and a division's numbers of the stated digits, none of them 1 and
// none ending in 0, the division exact.
ExamProblem DrawProblem(const SectionFormat& section, PaperRandom& random);

// A みとり算 problem's rows placed one after the other as the board takes them, each row
// judged for the techniques it takes.
std::vector<LessonProblem::Number> PlacedRows(const ExamProblem& problem);

// The number of digits of |value| (1 for 0).
int DigitCount(int64_t value);

}  // namespace zorvella::exams
