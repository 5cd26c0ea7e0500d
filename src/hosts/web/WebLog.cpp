/*
 * Writes log messages to the browser console, passing the level as a number that the script side
 * turns into the matching console call.
 */
#include "hosts/web/WebLog.h"

#include <emscripten/emscripten.h>

namespace zorvella {
namespace {

// clang-format off
EM_JS(void, ConsoleWrite, (int level, const char* message, int length), {
  const text = "zorvella: " + UTF8ToString(message, length);
  if (level == 2)
    console.error(text);
  else if (level == 1)
    console.warn(text);
  else
    console.info(text);
});
// clang-format on

int LevelNumber(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return 0;
    case LogLevel::Warning:
      return 1;
    case LogLevel::Error:
      return 2;
  }
  // Reached only by a value outside the three cases, which is then logged as an error.
  return 2;
}

}  // namespace

void WebLog::Write(LogLevel level, std::string_view message) {
  // A string_view need not end in a null character, so the length goes along and bounds what
  // UTF8ToString reads.
  ConsoleWrite(LevelNumber(level), message.data(), static_cast<int>(message.size()));
}

}  // namespace zorvella
