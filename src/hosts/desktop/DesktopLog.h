#pragma once

#include "platform/Log.h"

namespace zorvella {

// The diagnostic log on the desktop: one line per message on stderr, flushed at once so a
// crash or a test reading the stream sees every line.
class DesktopLog : public Log {
 public:
  void Write(LogLevel level, std::string_view message) override;
};

}  // namespace zorvella
