#pragma once

#include <string_view>

namespace zorvella {

enum class LogLevel { Info, Warning, Error };

// The diagnostic log: stderr on the desktop, captured in memory by the headless host.
class Log {
 public:
  virtual ~Log() = default;
  virtual void Write(LogLevel level, std::string_view message) = 0;

  void Info(std::string_view message) { Write(LogLevel::Info, message); }
  void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  void Error(std::string_view message) { Write(LogLevel::Error, message); }
};

}  // namespace zorvella
