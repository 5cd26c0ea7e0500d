#include "hosts/desktop/AutomateRun.h"

#include <istream>
#include <ostream>
#include <string>

#include "hosts/automate/Automation.h"
#include "hosts/desktop/DesktopAutomationHost.h"
#include "hosts/desktop/DesktopRuntime.h"

namespace zorvella {

int RunAutomation(const DesktopOptions& options, std::istream& in, std::ostream& out) {
  DesktopRuntime runtime(options);
  DesktopAutomationHost host(runtime);
  // The first frame starts every behaviour, so the first screen reads as a person sees it.
  host.Step(1);
  Automation automation(host);
  std::string line;
  while (!automation.finished() && std::getline(in, line)) {
    out << automation.Execute(line) << '\n' << std::flush;
  }
  return 0;
}

}  // namespace zorvella
