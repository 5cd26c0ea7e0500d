#pragma once

#include <functional>
#include <vector>

#include "problems/ExamFormat.h"
#include "problems/ExamPaper.h"
#include "problems/ProductLesson.h"

namespace zorvella::exams {

// The multiplication and division lessons a paper asks for, in the order they are taught: every
// lesson of a section's operation whose two numbers have no more digits in all than the
// section's problems, and whose multiplier or divisor no more than the section fixes for its
// own. None for a paper of みとり算 only.
std::vector<int> LessonsNeeded(const ExamFormat& format);

// Whether a learner for whom `passed(lesson)` says which lessons they have passed may sit the
// paper: every lesson it asks for is passed.
bool ExamOpens(const ExamFormat& format, const std::function<bool(int lesson)>& passed);

// A かけ算 or わり算 problem of a paper as the lessons and their coach work it.
LessonProblem::ProductProblem ProductOf(const ExamProblem& problem);

}  // namespace zorvella::exams
