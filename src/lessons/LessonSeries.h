#pragma once

#include "lessons/LessonTable.h"
#include "lessons/ProblemSeries.h"

namespace zorvella {

// The series window `Window` (a practice, a test) of lesson `Lesson` (1 to 7), with that
// lesson's problems and table entry.
template <class Window, int Lesson>
class LessonSeries final : public Window {
 public:
  using Problem = LessonProblemOf<Lesson>;

  LessonSeries() : Window(LessonEntryOf<Lesson>(), &FindProblem<Problem>) {}
};

}  // namespace zorvella
