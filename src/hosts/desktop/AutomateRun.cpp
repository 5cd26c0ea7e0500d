#include "hosts/desktop/AutomateRun.h"

#include <istream>
#include <ostream>
#include <string>

#include "hosts/automate/Automation.h"
#include "hosts/automate/AutomationHost.h"
#include "hosts/automate/QueuedFrames.h"
#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/DesktopRuntime.h"
#include "hosts/desktop/OffscreenShot.h"

namespace zorvella {
namespace {

// The desktop runtime on a screen of the reference size, fed by queued samples instead of SDL
// events, and shot with the software renderer.
class DesktopAutomationHost : public AutomationHost {
 public:
  explicit DesktopAutomationHost(DesktopRuntime& runtime) : runtime_(runtime) {}

  Scene& scene() override { return runtime_.scene(); }

  void QueuePointer(int finger, PointerAction action, Vector2 position) override {
    queued_.QueuePointer(runtime_.scene().camera(), finger, action, position);
  }

  void QueueText(std::string_view text) override { queued_.QueueText(text); }

  void Step(int frames) override {
    queued_.Step(frames, [this](const FrameInput& input, float dt) { runtime_.Step(input, dt); });
  }

  void Restart() override {
    queued_.Clear();
    runtime_.Restart();
  }

  std::string SaveScreenshot(const std::string& path) override {
    return SaveOffscreenShot(runtime_, runtime_.frame(), path);
  }

  std::string notice() const override {
    const SaveFailureNotice& notice = runtime_.saveNotice();
    return notice.showing() ? notice.text() : std::string();
  }

  bool quitRequested() const override { return runtime_.quitRequested(); }

 private:
  DesktopRuntime& runtime_;
  QueuedFrames queued_;
};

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
