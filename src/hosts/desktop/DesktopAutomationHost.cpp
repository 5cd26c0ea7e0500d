/*
 * Feeds the runtime from a queue: pointer and text samples wait in queued_ until Step runs frames
 * with them.
 */
#include "hosts/desktop/DesktopAutomationHost.h"

#include "hosts/desktop/DesktopRuntime.h"
#include "hosts/desktop/OffscreenShot.h"

namespace zorvella {

Scene& DesktopAutomationHost::scene() { return runtime_.scene(); }

void DesktopAutomationHost::QueuePointer(int finger, PointerAction action, Vector2 position) {
  // Restart replaces the scene, so its camera is looked up at each call, not kept.
  queued_.QueuePointer(runtime_.scene().camera(), finger, action, position);
}

void DesktopAutomationHost::QueueText(std::string_view text) { queued_.QueueText(text); }

void DesktopAutomationHost::Step(int frames) {
  queued_.Step(frames, [this](const FrameInput& input, float dt) { runtime_.Step(input, dt); });
}

void DesktopAutomationHost::Restart() {
  // Samples queued for the old scene must not reach the new one.
  queued_.Clear();
  runtime_.Restart();
}

std::string DesktopAutomationHost::SaveScreenshot(const std::string& path) {
  // The list from the last Step, with any save notice over it.
  return SaveOffscreenShot(runtime_, runtime_.frame(), path);
}

std::string DesktopAutomationHost::notice() const {
  const SaveFailureNotice& notice = runtime_.saveNotice();
  return notice.showing() ? notice.text() : std::string();
}

bool DesktopAutomationHost::quitRequested() const { return runtime_.quitRequested(); }

}  // namespace zorvella
