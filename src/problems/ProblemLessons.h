#pragma once

#include "problems/ProblemLesson1.h"
#include "problems/RowLessonProblem.h"

namespace zorvella {

// The lesson problems of lessons 2 to 7 share one shape and differ by their table entry.
using ProblemLesson2 = RowProblemLesson<2>;
using ProblemLesson3 = RowProblemLesson<3>;
using ProblemLesson4 = RowProblemLesson<4>;
using ProblemLesson5 = RowProblemLesson<5>;
using ProblemLesson6 = RowProblemLesson<6>;
using ProblemLesson7 = RowProblemLesson<7>;

}  // namespace zorvella
