#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/ProgressRecord.h"

namespace zorvella::coach {

// What the progress screen and the parent's page show of the record, computed once when they
// are opened: the calendar of the last eight weeks and the time attack's best times.
struct ProgressSummary {
  static constexpr int kWeeks = 8;
  static constexpr int kCalendarDays = kWeeks * 7;

  // Eight rows of Sunday to Saturday, the last row this week; days after today count 0.
  std::array<int32_t, kCalendarDays> calendarDays{};      // day counts
  std::array<int32_t, kCalendarDays> calendarProblems{};  // problems answered that day
  int32_t daysPractised = 0;                              // within the calendar
  // Sums over many days, wide enough for any days a file may hold.
  int64_t problems = 0;
  int64_t right = 0;
  int64_t minutes = 0;

  struct BestTime {
    int32_t day;
    int32_t time;  // hundredths of a second
  };
  // For one, two and three digits: each day's best run, oldest first.
  std::array<std::vector<BestTime>, 3> bestTimes;

  // The chart's scale over every line: the days it spans and its fastest and slowest time
  // (at least a second apart, so a few equal runs do not fill its height). Unset without runs.
  bool anyTime = false;
  int32_t firstDay = 0;
  int32_t lastDay = 0;
  int32_t fastest = 0;
  int32_t slowest = 0;

  // Where a run sits on the chart: x 0 (first day) to 1 (last; a single day sits at 0.5), and
  // slowness 0 (the fastest) to 1 (the slowest).
  struct ChartPoint {
    double x;
    double slowness;
  };
  ChartPoint PointOf(const BestTime& best) const;
};

ProgressSummary Summarize(const Progress& record, int32_t today);

}  // namespace zorvella::coach
