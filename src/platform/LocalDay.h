#pragma once

#include <cstdint>

namespace zorvella {

// Today as a count of days since 1970-01-01 in the device's time zone: days practised are the
// learner's days, not UTC's.
int32_t LocalDayNow();

// The calendar date of a day count: year, month 1 to 12, day 1 to 31; and the weekday, 0 for
// Sunday.
struct CivilDate {
  int32_t year;
  int32_t month;
  int32_t day;
};
CivilDate CivilDateOf(int32_t days);
int WeekdayOf(int32_t days);

}  // namespace zorvella
