#include <gtest/gtest.h>

#include <limits>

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

// A moment in milliseconds (the browser's clock) is a local day in 64 bits: past 2038, past
// 2100, either side of UTC, and held at the ends of the day count rather than wrapped.
TEST(LocalDayTest, AMomentInMillisecondsIsItsLocalDay) {
  struct Case {
    double milliseconds;
    double offsetMinutes;
    int32_t day;
  };
  const Case cases[] = {
      {0.0, 0.0, 0},
      {2214216000000.0, 0.0, 25627},    // 2040-03-01 12:00 UTC
      {4107585600000.0, 0.0, 47541},    // 2100-03-01 12:00 UTC
      {32503680000000.0, 0.0, 376200},  // 3000-01-01 00:00 UTC
      {2214216000000.0, 14 * 60.0, 25628},
      {2214172800000.0, -11 * 60.0, 25626},  // 2040-03-01 00:00 UTC is still February there
      {-1.0, 0.0, -1},
      {1e300, 0.0, std::numeric_limits<int32_t>::max()},
      {-1e300, 0.0, std::numeric_limits<int32_t>::min()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocalDayOfMilliseconds(c.milliseconds, c.offsetMinutes), c.day) << c.milliseconds;
  }
  EXPECT_EQ(CivilDateOf(25627).year, 2040);
  EXPECT_EQ(CivilDateOf(376200).year, 3000);
  // The ends of the day count are dates still, not an overflow.
  EXPECT_GT(CivilDateOf(std::numeric_limits<int32_t>::max()).year, 5000000);
  EXPECT_LT(CivilDateOf(std::numeric_limits<int32_t>::min()).year, -5000000);
  EXPECT_EQ(WeekdayOf(std::numeric_limits<int32_t>::max()), (WeekdayOf(0) + 2147483647 % 7) % 7);
}

}  // namespace
}  // namespace zorvella
