#include "platform/LocalDay.h"

#include <cmath>
#include <ctime>
#include <limits>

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

LocalDaySource source = nullptr;

}  // namespace

void SetLocalDaySource(LocalDaySource given) { source = given; }

int32_t LocalDayOfMilliseconds(double milliseconds, double offsetMinutes) {
  constexpr double kMillisecondsPerDay = 86400000.0;
  constexpr double kMinutesToMilliseconds = 60000.0;
  const double day =
      std::floor((milliseconds + offsetMinutes * kMinutesToMilliseconds) / kMillisecondsPerDay);
  constexpr double kFirst = std::numeric_limits<int32_t>::min();
  constexpr double kLast = std::numeric_limits<int32_t>::max();
  if (std::isnan(day)) return 0;
  return static_cast<int32_t>(day < kFirst ? kFirst : day > kLast ? kLast : day);
}

int32_t LocalDayNow() {
  if (source != nullptr) return source();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

CivilDate CivilDateOf(int32_t days) {
  // In 64 bits, so that no day count, however far off, overflows on the way.
  const int64_t z = int64_t{days} + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t dayOfEra = z - era * 146097;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t shifted = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * shifted + 2) / 5 + 1;
  const int64_t month = shifted < 10 ? shifted + 3 : shifted - 9;
  return {static_cast<int32_t>(yearOfEra + era * 400 + (month <= 2)), static_cast<int32_t>(month),
          static_cast<int32_t>(day)};
}

int WeekdayOf(int32_t days) {
  // 1970-01-01 was a Thursday.
  const int weekday = static_cast<int>((int64_t{days} + 4) % 7);
  return weekday < 0 ? weekday + 7 : weekday;
}

}  // namespace zorvella
