#pragma once

#include "platform/Log.h"

namespace zorvella {

// The diagnostic log in the browser: each message goes to the console at its level (info,
// warn, error), so the page's developer tools and test drivers see it.
class WebLog : public Log {
 public:
  void Write(LogLevel level, std::string_view message) override;
};

}  // namespace zorvella
