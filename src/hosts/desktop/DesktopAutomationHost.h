#pragma once

#include "hosts/automate/AutomationHost.h"
#include "hosts/automate/QueuedFrames.h"

namespace zorvella {

class DesktopRuntime;

// The desktop runtime fed by queued samples instead of SDL events, and shot with the software
// renderer: what the windowless automation drives, on a screen of the reference size, and what
// the window's keyboard works through, on the window's own.
class DesktopAutomationHost : public AutomationHost {
 public:
  explicit DesktopAutomationHost(DesktopRuntime& runtime) : runtime_(runtime) {}

  // The drawable size, in pixels, of the frames it steps.
  void SetScreenSize(Vector2 pixels) { queued_.SetScreenSize(pixels); }

  Scene& scene() override;
  void QueuePointer(int finger, PointerAction action, Vector2 position) override;
  void QueueText(std::string_view text) override;
  void Step(int frames) override;
  void Restart() override;
  std::string SaveScreenshot(const std::string& path) override;
  std::string notice() const override;
  bool quitRequested() const override;

 private:
  DesktopRuntime& runtime_;
  QueuedFrames queued_;
};

}  // namespace zorvella
