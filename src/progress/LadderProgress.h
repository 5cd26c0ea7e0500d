#pragma once

#include <cstdint>
#include <string>

#include "core/AnzanRecord.h"
#include "core/ProgressRecord.h"

namespace zorvella::ladder_progress {

// What the progress screen and the parent's page say of mental arithmetic: the flash-anzan
// ladder level by level (passed, tests taken, the last test's points) and the problems worked
// on a board faded from sight (hidden beads).

// Every day's hidden-beads problems, and the right ones of them.
struct MentalTotals {
  int64_t problems = 0;
  int64_t right = 0;
};
MentalTotals MentalTotalsOf(const Progress& record);

// A level's cell on the progress screen: its name with "◯" once passed or "△" at a near pass
// ("10{級|きゅう} ◯"), then its last test's points and how many were taken ("60てん 3かい";
// "60 (3 tests)"), or "–" before any.
std::string CellName(const AnzanRecord& ladder, int level, bool japanese);
std::string CellRecord(const AnzanLevelRecord& record, bool japanese);
// Under the cells: what the marks mean, and the hidden-beads problems so far.
std::string Note(const MentalTotals& mental, bool japanese);

// The parent's page's section: a table of the levels tested (passed, taken, best, last), the
// next level to take, and the hidden-beads problems.
std::string HtmlSection(const AnzanRecord& ladder, const Progress& record, bool japanese);

}  // namespace zorvella::ladder_progress
