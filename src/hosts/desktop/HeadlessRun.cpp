/*
 * Runs the scene in fixed time steps with the same untouched input for each frame, then turns the
 * result of the optional screenshot into an exit code.
 */
#include "hosts/desktop/HeadlessRun.h"

#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/DesktopRuntime.h"
#include "hosts/desktop/OffscreenShot.h"

namespace zorvella {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace

int RunHeadless(const DesktopOptions& options) {
  DesktopRuntime runtime(options);
  const FrameInput input;  // no pointers, the reference screen size
  const DrawList* list = nullptr;
  for (int frame = 0; frame < options.frames && !runtime.quitRequested(); ++frame) {
    // Only the latest list is kept for the shot; with zero frames it stays null and the run
    // returns 0.
    list = &runtime.Step(input, kFrameSeconds);
  }
  if (options.screenshot.empty() || list == nullptr) return 0;
  return SaveOffscreenShot(runtime, *list, options.screenshot).empty() ? 0 : 1;
}

}  // namespace zorvella
