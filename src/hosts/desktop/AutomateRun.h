#pragma once

#include <iosfwd>

namespace zorvella {

struct DesktopOptions;

// The windowless application driven by automation commands: one command a line from `in`, one
// JSON answer a line on `out`, flushed at once, until quit, the application quitting, or the
// end of the input. Returns the process exit code.
int RunAutomation(const DesktopOptions& options, std::istream& in, std::ostream& out);

}  // namespace zorvella
