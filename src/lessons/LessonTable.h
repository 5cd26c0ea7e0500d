#pragma once

#include <array>
#include <optional>
#include <tuple>

#include "problems/ProblemLessons.h"

namespace zorvella {

// What sets one lesson's practice and test apart from another's; everything else they share.
struct LessonEntry {
  int lessonIndex;  // 0-based, as the data store counts lessons
  int practiceBannerUnit;
  int testBannerUnit;
  // The test of lesson 1 leaves the board as it is when a series starts: the learner may have
  // set the first number already.
  bool testClearsBoardAtStart;
  // The interstitial unit shown when the test is left right after its first pass.
  std::optional<int> testInterstitialUnit;
  // The board's unit point while the lesson's series are on screen: the rod the answer's units
  // stand on in a multiplication or a division; -1 (the plain board) in the others.
  int unitRod = -1;
};

// Lessons 1 to 7. The practices of lessons 6 and 7 share banner unit 6, and the last test
// shows banner unit 1.
inline constexpr std::array<LessonEntry, 7> kLessonTable = {{
    {0, 0, 0, false, std::nullopt},
    {1, 1, 1, true, std::nullopt},
    {2, 2, 2, true, std::nullopt},
    {3, 3, 3, true, 0},
    {4, 4, 4, true, 0},
    {5, 6, 5, true, 0},
    {6, 6, 1, true, 0},
}};

// The problem class of each lesson, in the same order.
using LessonProblemClasses =
    std::tuple<ProblemLesson1, ProblemLesson2, ProblemLesson3, ProblemLesson4, ProblemLesson5,
               ProblemLesson6, ProblemLesson7>;

template <int Lesson>
requires(Lesson >= 1 &&
         Lesson <=
             7) using LessonProblemOf = std::tuple_element_t<Lesson - 1, LessonProblemClasses>;

template <int Lesson>
requires(Lesson >= 1 && Lesson <= 7) constexpr const LessonEntry& LessonEntryOf() {
  return kLessonTable[Lesson - 1];
}

}  // namespace zorvella
