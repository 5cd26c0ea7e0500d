/*
 * Appends each message as an owned copy, and answers queries by scanning all entries.
 */
#include "hosts/headless/MemoryLog.h"

#include <algorithm>

namespace zorvella {

void MemoryLog::Write(LogLevel level, std::string_view message) {
  entries_.push_back({level, std::string(message)});
}

// Case matters, and an empty text matches any entry, so it is false only for an empty log.
bool MemoryLog::Contains(std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
    return entry.message.find(text) != std::string::npos;
  });
}

int MemoryLog::CountAtLeast(LogLevel level) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    // Relies on LogLevel's values rising with severity.
    return static_cast<int>(e.level) >= static_cast<int>(level);
  }));
}

}  // namespace zorvella
