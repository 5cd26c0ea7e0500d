#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "problems/ExamFormat.h"
#include "problems/ExamPaper.h"

namespace zorvella::exams {

// The learner's answers, one list per section in the paper's order, one entry per problem;
// an empty entry is a problem left unanswered.
using PaperAnswers = std::vector<std::vector<std::optional<int64_t>>>;

struct SectionMarks {
  int right = 0;
  int points = 0;
  bool passed = true;  // against the section's own mark; true where the paper has none
};

struct PaperMarks {
  std::vector<SectionMarks> sections;
  int points = 0;
  bool passed = false;
};

// Marks a paper: a right answer earns its section's points; a missing or extra answer list
// counts as unanswered.
PaperMarks MarkPaper(const ExamPaper& paper, const PaperAnswers& answers);

// Whether points per section (in the format's order) pass by the body's rule: the total
// against the paper's mark, or every section against its own.
bool PassesPaper(const ExamFormat& format, std::span<const int> sectionPoints);

}  // namespace zorvella::exams
