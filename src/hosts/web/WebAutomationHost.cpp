/*
 * Carries automation commands and keyboard presses to the running application. Pointers and text
 * wait in a queue until Step, where the queue supplies the input of each frame and WebApp::Step
 * runs it.
 */
#include "hosts/web/WebAutomationHost.h"

#include "hosts/web/WebApp.h"
#include "platform/Scene.h"

namespace zorvella {
const std::string& WebAutomationHost::Execute(std::string_view line) {
  // Kept in a member because the page receives a pointer into this string after the call has
  // returned.
  answer_ = automation_.Execute(line);
  return answer_;
}

bool WebAutomationHost::PressKey(std::string_view name) {
  const std::optional<KeyPress> press = ParseKey(name);
  // An unknown name counts as nothing done, which leaves the key to the browser.
  if (!press) return false;
  try {
    return keys_.Press(*press);
  } catch (const std::exception&) {
    // A bead drag the board did not follow (a window came over it meanwhile): nothing is lost.
    return true;
  }
}

Scene& WebAutomationHost::scene() { return app_.scene(); }

void WebAutomationHost::QueuePointer(int finger, PointerAction action, Vector2 position) {
  queued_.QueuePointer(app_.scene().camera(), finger, action, position);
}

void WebAutomationHost::QueueText(std::string_view text) { queued_.QueueText(text); }

void WebAutomationHost::Step(int frames) {
  queued_.Step(frames, [this](const FrameInput& input, float dt) { app_.Step(input, dt); });
}

void WebAutomationHost::Restart() {
  // Cleared first, so that input queued before the restart does not reach the new run.
  queued_.Clear();
  app_.Restart();
}

std::string WebAutomationHost::SaveScreenshot(const std::string&) {
  return "the browser saves no files: shots are not supported";
}

bool WebAutomationHost::quitRequested() const { return app_.quitRequested(); }

}  // namespace zorvella
