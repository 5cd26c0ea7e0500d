#pragma once

#include "lessons/LessonSeries.h"
#include "lessons/PracticeWindow.h"

namespace zorvella {

// The practice of lesson `Lesson` (1 to 7).
template <int Lesson>
using PracticeLesson = LessonSeries<PracticeWindow, Lesson>;

using PracticeLesson1 = PracticeLesson<1>;
using PracticeLesson2 = PracticeLesson<2>;
using PracticeLesson3 = PracticeLesson<3>;
using PracticeLesson4 = PracticeLesson<4>;
using PracticeLesson5 = PracticeLesson<5>;
using PracticeLesson6 = PracticeLesson<6>;
using PracticeLesson7 = PracticeLesson<7>;

}  // namespace zorvella
