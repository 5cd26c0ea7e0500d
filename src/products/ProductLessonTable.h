#pragma once

#include <array>
#include <type_traits>
#include <utility>

#include "lessons/LessonSeries.h"
#include "lessons/PracticeWindow.h"
#include "lessons/TestWindow.h"
#include "products/ProductLessonProblem.h"

namespace zorvella {

inline constexpr int kFirstProductLesson = 8;
inline constexpr int kLastProductLesson = 14;

// Lessons 8 to 14, the multiplication and division lessons in the order the generators' table
// teaches them, with lesson 7's banners. A division's quotient has its units as many rods left
// of the dividend's as the divisor has digits, plus one.
inline constexpr std::array<LessonEntry, 7> kProductLessonTable = {{
    {7, 6, 1, true, 0, 0},
    {8, 6, 1, true, 0, 0},
    {9, 6, 1, true, 0, 0},
    {10, 6, 1, true, 0, 0},
    {11, 6, 1, true, 0, 2},
    {12, 6, 1, true, 0, 2},
    {13, 6, 1, true, 0, 3},
}};

template <int Lesson>
requires(Lesson >= kFirstProductLesson &&
         Lesson <= kLastProductLesson) constexpr const LessonEntry& ProductEntryOf() {
  return kProductLessonTable[Lesson - kFirstProductLesson];
}

// The practice and the test of lesson `Lesson` (8 to 14).
template <int Lesson>
using ProductPractice =
    SeriesOfLesson<PracticeWindow, ProductProblemLesson<Lesson>, &ProductEntryOf<Lesson>>;
template <int Lesson>
using ProductTest =
    SeriesOfLesson<TestWindow, ProductProblemLesson<Lesson>, &ProductEntryOf<Lesson>>;

// Calls `visit` with std::integral_constant<int, L> for product lesson L whose 0-based index is
// `lessonIndex`, and returns what it returns; a value-initialised result for any other index.
template <class Visit>
auto VisitProductLesson(int lessonIndex, Visit&& visit) {
  return [&]<int... L>(std::integer_sequence<int, L...>) {
    decltype(visit(std::integral_constant<int, kFirstProductLesson>{})) result{};
    ((lessonIndex == L - 1 ? (result = visit(std::integral_constant<int, L>{}), true) : false) ||
     ...);
    return result;
  }
  (std::integer_sequence<int, 8, 9, 10, 11, 12, 13, 14>{});
}

}  // namespace zorvella
