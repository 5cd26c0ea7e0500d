#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace zorvella {

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
};

// The diagnostic log kept in memory, so tests can read what the application wrote.
class MemoryLog : public Log {
 public:
  void Write(LogLevel level, std::string_view message) override;

  const std::vector<LogEntry>& entries() const { return entries_; }
  // Whether some entry's message contains `text`.
  bool Contains(std::string_view text) const;
  // Entries at `level` or above: Warning counts warnings and errors.
  int CountAtLeast(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
};

}  // namespace zorvella
