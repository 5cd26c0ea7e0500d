#include "hosts/desktop/AwakeFailureLog.h"

namespace zorvella {

void AwakeFailureLog::Write(LogLevel level, std::string_view message) {
  out_.Write(level, message);
  // The scene's words for a callback that threw: "Awake of '<path>' (<type>) threw: <what>".
  if (level == LogLevel::Error && failure_.empty() && message.starts_with("Awake of '") &&
      message.find(") threw: ") != std::string_view::npos) {
    failure_ = message;
  }
}

}  // namespace zorvella
