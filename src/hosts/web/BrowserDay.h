#pragma once

#include <cstdint>

namespace zorvella {

// Today from the browser's own clock (Date, in milliseconds, and its time zone), which runs
// past 2038 where the page's 32-bit time_t does not.
int32_t BrowserLocalDay();

}  // namespace zorvella
