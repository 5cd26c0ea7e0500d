#include "platform/LocalDay.h"

#include <chrono>
#include <ctime>

namespace zorvella {

int32_t LocalDayNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::chrono::year_month_day date{
      std::chrono::year{local.tm_year + 1900},
      std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
      std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  return static_cast<int32_t>(std::chrono::sys_days{date}.time_since_epoch().count());
}

CivilDate CivilDateOf(int32_t days) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
  return {static_cast<int32_t>(date.year()), static_cast<int32_t>(unsigned{date.month()}),
          static_cast<int32_t>(unsigned{date.day()})};
}

int WeekdayOf(int32_t days) {
  return static_cast<int>(
      std::chrono::weekday{std::chrono::sys_days{std::chrono::days{days}}}.c_encoding());
}

}  // namespace zorvella
