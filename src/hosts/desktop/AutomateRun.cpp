#include "hosts/desktop/AutomateRun.h"

#include <istream>
#include <ostream>
#include <string>

#include "hosts/automate/Automation.h"
#include "hosts/desktop/DesktopAutomationHost.h"
#include "hosts/desktop/DesktopRuntime.h"

namespace zorvella {
namespace {

// Reads a line, keeping at most `most` bytes of it and skipping the rest, so that a line of any
// length costs no more memory than that. False at the end of the input with nothing read.
bool ReadLineOfAtMost(std::istream& in, size_t most, std::string& line) {
  line.clear();
  bool any = false;
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    any = true;
    if (c == '\n') return true;
    if (line.size() < most) line += static_cast<char>(c);
  }
  return any;
}

}  // namespace

int RunAutomation(const DesktopOptions& options, std::istream& in, std::ostream& out) {
  DesktopRuntime runtime(options);
  DesktopAutomationHost host(runtime);
  // The first frame starts every behaviour, so the first screen reads as a person sees it.
  host.Step(1);
  Automation automation(host);
  std::string line;
  while (!automation.finished() && ReadLineOfAtMost(in, Automation::kMostLineBytes + 1, line)) {
    out << automation.Execute(line) << '\n' << std::flush;
  }
  return 0;
}

}  // namespace zorvella
