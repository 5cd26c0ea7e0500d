#include "hosts/desktop/AutomateRun.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "hosts/automate/Automation.h"
#include "hosts/automate/AutomationHost.h"
#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/DesktopRuntime.h"
#include "hosts/desktop/OffscreenShot.h"

namespace zorvella {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// The desktop runtime on a screen of the reference size, fed by queued samples instead of SDL
// events, and shot with the software renderer.
class DesktopAutomationHost : public AutomationHost {
 public:
  explicit DesktopAutomationHost(DesktopRuntime& runtime) : runtime_(runtime) {}

  Scene& scene() override { return runtime_.scene(); }

  void QueuePointer(int finger, PointerAction action, Vector2 position) override {
    pointers_.push_back(
        {finger, action,
         runtime_.scene().camera().WorldToScreenPoint({position.x, position.y, 0})});
  }

  void QueueText(std::string_view text) override { text_.emplace_back(text); }

  void Step(int frames) override {
    for (int frame = 0; frame < frames; ++frame) {
      // The samples point into the strings, so they are made once every string is in place.
      textSamples_.clear();
      for (const std::string& text : text_) textSamples_.push_back({TextAction::Commit, text});
      FrameInput input;
      input.pointers = pointers_;
      input.text = textSamples_;
      runtime_.Step(input, kFrameSeconds);
      pointers_.clear();
      text_.clear();
    }
  }

  void Restart() override {
    pointers_.clear();
    text_.clear();
    runtime_.Restart();
  }

  std::string SaveScreenshot(const std::string& path) override {
    return SaveOffscreenShot(runtime_, runtime_.scene().drawList(), path);
  }

  bool quitRequested() const override { return runtime_.quitRequested(); }

 private:
  DesktopRuntime& runtime_;
  std::vector<PointerSample> pointers_;
  std::vector<std::string> text_;
  std::vector<TextSample> textSamples_;
};

}  // namespace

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
