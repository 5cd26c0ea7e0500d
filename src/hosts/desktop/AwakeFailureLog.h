#pragma once

#include <string>
#include <string_view>

#include "platform/Log.h"

namespace zorvella {

// The scene's log on the desktop: passes every line on, and keeps the first that says a
// component's Awake threw, so that a start-up can stop with that message rather than show a
// scene built in part.
class AwakeFailureLog : public Log {
 public:
  explicit AwakeFailureLog(Log& out) : out_(out) {}

  void Write(LogLevel level, std::string_view message) override;
  // The first Awake failure since the last Forget; empty when there was none.
  const std::string& failure() const { return failure_; }
  void Forget() { failure_.clear(); }

 private:
  Log& out_;
  std::string failure_;
};

}  // namespace zorvella
