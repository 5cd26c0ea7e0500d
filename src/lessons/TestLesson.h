#pragma once

#include "lessons/LessonSeries.h"
#include "lessons/TestWindow.h"

namespace zorvella {

// The test of lesson `Lesson` (1 to 7).
template <int Lesson>
using TestLesson = LessonSeries<TestWindow, Lesson>;

using TestLesson1 = TestLesson<1>;
using TestLesson2 = TestLesson<2>;
using TestLesson3 = TestLesson<3>;
using TestLesson4 = TestLesson<4>;
using TestLesson5 = TestLesson<5>;
using TestLesson6 = TestLesson<6>;
using TestLesson7 = TestLesson<7>;

}  // namespace zorvella
