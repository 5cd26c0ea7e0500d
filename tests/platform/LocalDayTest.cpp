/*
 * Checks how a count of days from 1 January 1970 becomes a calendar date and a weekday, first
 * against fixed dates around leap years, then day by day over 400 years.
 */
#include <gtest/gtest.h>

#include "platform/LocalDay.h"

namespace zorvella {
namespace {

TEST(LocalDayTest, DayCountsAreCalendarDatesAndWeekdays) {
  struct Case {
    int32_t days;
    CivilDate date;
    int weekday;  // 0 = Sunday
  };
  // 2000 has a 29 February and 2100 has none, so 47540 and 47541 go straight from 28 February to 1
  // March. Negative counts need a weekday that wraps upwards: (-25508 + 4) % 7 is -3 in C++, where
  // the table wants 4.
  const Case cases[] = {
      {0, {1970, 1, 1}, 4},     {-1, {1969, 12, 31}, 3},    {11016, {2000, 2, 29}, 2},
      {11017, {2000, 3, 1}, 3}, {20812, {2026, 12, 25}, 5}, {47540, {2100, 2, 28}, 0},
      {47541, {2100, 3, 1}, 1}, {-25508, {1900, 3, 1}, 4},
  };
  for (const Case& c : cases) {
    const CivilDate date = CivilDateOf(c.days);
    EXPECT_EQ(date.year, c.date.year) << c.days;
    EXPECT_EQ(date.month, c.date.month) << c.days;
    EXPECT_EQ(date.day, c.date.day) << c.days;
    EXPECT_EQ(WeekdayOf(c.days), c.weekday) << c.days;
  }
  // Every day of four centuries reads back as the day after the one before.
  CivilDate last = CivilDateOf(-36525);
  // 146097 days make 400 Gregorian years, so the loop covers a whole leap cycle, from 1870-01-01
  // to 2269-12-31.
  for (int32_t days = -36524; days < 146097 - 36524; ++days) {
    const CivilDate date = CivilDateOf(days);
    const bool nextDay =
        date.year == last.year && date.month == last.month && date.day == last.day + 1;
    const bool nextMonth =
        date.day == 1 && (date.month == last.month + 1 ||
                          (date.month == 1 && last.month == 12 && date.year == last.year + 1));
    ASSERT_TRUE(nextDay || nextMonth) << days;
    last = date;
  }
}

}  // namespace
}  // namespace zorvella
