/*
 * Formats each message as a prefixed stderr line, such as "zorvella: warning: text".
 */
#include "hosts/desktop/DesktopLog.h"

#include <cstdio>

namespace zorvella {
namespace {

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "log";
}

}  // namespace

void DesktopLog::Write(LogLevel level, std::string_view message) {
  // The view need not end in a null, so the precision in %.*s bounds the read.
  std::fprintf(stderr, "zorvella: %s: %.*s\n", LevelName(level), static_cast<int>(message.size()),
               message.data());
  std::fflush(stderr);
}

}  // namespace zorvella
