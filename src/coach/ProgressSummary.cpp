/*
 * Condenses the stored days into calendar cells, totals and time-attack lines in one pass, then
 * derives the chart's scale from the collected runs. PointOf places a run using that scale, so it
 * needs a summary filled by Summarize. The calendar and totals cover the recent weeks only, while
 * best times come from every stored day.
 */
#include "coach/ProgressSummary.h"

#include <algorithm>

#include "platform/LocalDay.h"

namespace zorvella::coach {

namespace {

// A second, in hundredths.
constexpr int32_t kLeastTimeSpan = 100;

}  // namespace

ProgressSummary Summarize(const Progress& record, int32_t today) {
  ProgressSummary summary;
  // If WeekdayOf gives 3, the first cell is today - 52 and the last is today + 3, so the final row
  // is always the current week.
  const int32_t first = today - WeekdayOf(today) - 7 * (ProgressSummary::kWeeks - 1);
  for (int i = 0; i < ProgressSummary::kCalendarDays; ++i) summary.calendarDays[i] = first + i;
  int64_t seconds = 0;
  for (const DayProgress& day : record.days) {
    const int32_t cell = day.day - first;
    if (cell >= 0 && cell < ProgressSummary::kCalendarDays && day.day <= today) {
      summary.calendarProblems[cell] = day.problems;
      if (day.problems > 0) ++summary.daysPractised;
      summary.problems += day.problems;
      summary.right += day.right;
      seconds += day.seconds;
    }
    const int32_t bests[] = {day.best1, day.best2, day.best3};
    for (int digits = 0; digits < 3; ++digits) {
      if (bests[digits] > 0) summary.bestTimes[digits].push_back({day.day, bests[digits]});
    }
  }
  // Rounds to the nearest minute: 89 seconds give 1, 90 give 2.
  summary.minutes = (seconds + 30) / 60;
  for (const auto& line : summary.bestTimes) {
    for (const ProgressSummary::BestTime& best : line) {
      const bool first = !summary.anyTime;
      summary.firstDay = first ? best.day : std::min(summary.firstDay, best.day);
      summary.lastDay = first ? best.day : std::max(summary.lastDay, best.day);
      summary.fastest = first ? best.time : std::min(summary.fastest, best.time);
      summary.slowest = first ? best.time : std::max(summary.slowest, best.time);
      summary.anyTime = true;
    }
  }
  // Keeps slowest above fastest, so PointOf never divides by zero even when all runs took the same
  // time.
  summary.slowest = static_cast<int32_t>(
      std::max<int64_t>(summary.slowest, int64_t{summary.fastest} + kLeastTimeSpan));
  return summary;
}

ProgressSummary::ChartPoint ProgressSummary::PointOf(const BestTime& best) const {
  const double days = static_cast<double>(lastDay) - firstDay;
  return {days > 0 ? (static_cast<double>(best.day) - firstDay) / days : 0.5,
          (static_cast<double>(best.time) - fastest) / (static_cast<double>(slowest) - fastest)};
}

}  // namespace zorvella::coach
