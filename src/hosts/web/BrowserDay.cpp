#include "hosts/web/BrowserDay.h"

#include <emscripten/emscripten.h>

#include "platform/LocalDay.h"

namespace zorvella {
namespace {

// clang-format off
EM_JS(double, BrowserMilliseconds, (), { return Date.now(); });
// Date's offset is west of UTC; the day's is east.
EM_JS(double, BrowserOffsetMinutes, (), { return -new Date(Date.now()).getTimezoneOffset(); });
// clang-format on

}  // namespace

int32_t BrowserLocalDay() {
  return LocalDayOfMilliseconds(BrowserMilliseconds(), BrowserOffsetMinutes());
}

}  // namespace zorvella
