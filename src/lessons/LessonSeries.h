#pragma once

#include "lessons/LessonTable.h"
#include "lessons/ProblemSeries.h"

namespace zorvella {

// The series window `Window` (a practice, a test) of a lesson whose problems are of class
// `ProblemClass` and whose table entry `Entry` gives.
template <class Window, class ProblemClass, const LessonEntry& (*Entry)()>
class SeriesOfLesson final : public Window {
 public:
  using Problem = ProblemClass;

  SeriesOfLesson() : Window(Entry(), &FindProblem<Problem>) {}
};

// The series window `Window` of lesson `Lesson` (1 to 7), with that lesson's problems and table
// entry.
template <class Window, int Lesson>
using LessonSeries = SeriesOfLesson<Window, LessonProblemOf<Lesson>, &LessonEntryOf<Lesson>>;

}  // namespace zorvella
