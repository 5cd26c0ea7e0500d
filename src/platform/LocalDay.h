#pragma once

#include <cstdint>

namespace zorvella {

// Today as a count of days since 1970-01-01 in the device's time zone: days practised are the
// learner's days, not UTC's. Read from the C library's clock unless a host gave a source.
int32_t LocalDayNow();

// Where LocalDayNow reads today from, for a host whose C library cannot tell it right (the
// browser's time_t is 32 bits and ends in 2038); null goes back to the C library.
using LocalDaySource = int32_t (*)();
void SetLocalDaySource(LocalDaySource source);

// The local day of a moment in milliseconds since 1970-01-01 UTC, `offsetMinutes` east of UTC,
// computed in 64 bits; a moment beyond the 32-bit day count is held at its end.
int32_t LocalDayOfMilliseconds(double milliseconds, double offsetMinutes);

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
