#include "platform/LocalDay.h"

#include <ctime>

namespace zorvella {
namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, counted in eras of 400
// years (146097 days) from 0000-03-01, so that the leap day ends each era's year.
int32_t DaysFromCivil(int32_t year, int32_t month, int32_t day) {
  year -= month <= 2;
  const int32_t era = (year >= 0 ? year : year - 399) / 400;
  const int32_t yearOfEra = year - era * 400;
  const int32_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

int32_t LocalDayNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

CivilDate CivilDateOf(int32_t days) {
  const int32_t z = days + 719468;
  const int32_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int32_t dayOfEra = z - era * 146097;
  const int32_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int32_t shifted = (5 * dayOfYear + 2) / 153;
  const int32_t day = dayOfYear - (153 * shifted + 2) / 5 + 1;
  const int32_t month = shifted < 10 ? shifted + 3 : shifted - 9;
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

int WeekdayOf(int32_t days) {
  // 1970-01-01 was a Thursday.
  const int weekday = static_cast<int>((days + 4) % 7);
  return weekday < 0 ? weekday + 7 : weekday;
}

}  // namespace zorvella
