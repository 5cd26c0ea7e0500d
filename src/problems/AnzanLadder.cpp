/*
 * Holds the ladder of flash levels as a compile-time table and judges a learner's progress on it.
 * Callers read the table through a span, turn a test's points into a grade, and ask whether a
 * level may be played from the flags of passed levels.
 */
#include "problems/AnzanLadder.h"

#include <stdexcept>
#include <string>

namespace zorvella {
namespace {

// Up to 2段 a number stands one second; from 3段 the ten or fifteen numbers share a time that
// shrinks level by level.
constexpr std::array<AnzanLevel, kAnzanLevelCount> kLevels{{
    {"10級", "Grade 10", 1, 4, 4000, 250}, {"9級", "Grade 9", 1, 6, 6000, 300},
    {"8級", "Grade 8", 1, 8, 8000, 350},   {"7級", "Grade 7", 1, 10, 10000, 400},
    {"6級", "Grade 6", 2, 3, 3000, 0},     {"5級", "Grade 5", 2, 4, 4000, 0},
    {"4級", "Grade 4", 2, 5, 5000, 0},     {"3級", "Grade 3", 2, 7, 7000, 0},
    {"2級", "Grade 2", 2, 10, 10000, 0},   {"1級", "Grade 1", 3, 5, 5000, 0},
    {"初段", "1st dan", 3, 7, 7000, 0},    {"2段", "2nd dan", 3, 10, 10000, 0},
    {"3段", "3rd dan", 3, 10, 7000, 0},    {"4段", "4th dan", 3, 10, 5000, 0},
    {"5段", "5th dan", 3, 10, 4500, 0},    {"6段", "6th dan", 3, 10, 4000, 0},
    {"7段", "7th dan", 3, 10, 3500, 0},    {"8段", "8th dan", 3, 10, 3000, 0},
    {"9段", "9th dan", 3, 15, 4000, 0},    {"10段", "10th dan", 3, 15, 3000, 0},
}};

// Evaluated at compile time by the assertion below, so adding a level with 16 numbers stops the
// build until kAnzanMostNumbers is raised too.
constexpr bool EveryCountFits() {
  for (const AnzanLevel& level : kLevels) {
    if (level.count > kAnzanMostNumbers) return false;
  }
  return true;
}
static_assert(EveryCountFits(), "a run's record holds every number of a problem");

}  // namespace

std::span<const AnzanLevel> AnzanLevels() { return kLevels; }

// The higher mark is tested first: 70 passes, 60 falls through to a near pass, 40 fails.
AnzanGrade GradeOf(int points) {
  if (points >= 70) return AnzanGrade::Pass;
  if (points >= 50) return AnzanGrade::NearPass;
  return AnzanGrade::Fail;
}

// The bound is the length of the flags, not kAnzanLevelCount, so an empty list throws even for
// level 0.
bool LevelOpen(std::span<const bool> passed, int level) {
  if (level < 0 || level >= static_cast<int>(passed.size())) {
    throw std::out_of_range("anzan level " + std::to_string(level) + " is outside the ladder of " +
                            std::to_string(passed.size()));
  }
  return level == 0 || passed[level - 1];
}

}  // namespace zorvella
