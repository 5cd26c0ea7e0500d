/*
 * Passes the driver's input, clock and restart calls straight on to a HeadlessHost, which must
 * outlive this adapter because it is held by reference.
 */
#include "hosts/automate/HeadlessAutomationHost.h"

#include "hosts/headless/HeadlessHost.h"

namespace zorvella {

Scene& HeadlessAutomationHost::scene() { return host_.scene(); }

void HeadlessAutomationHost::QueuePointer(int finger, PointerAction action, Vector2 position) {
  switch (action) {
    case PointerAction::Down:
      host_.TouchDown(finger, position);
      break;
    case PointerAction::Move:
      host_.TouchMove(finger, position);
      break;
    case PointerAction::Up:
      host_.TouchUp(finger, position);
      break;
    case PointerAction::Cancel:
      // A cancel has no place on the screen, so the position is dropped.
      host_.TouchCancel(finger);
      break;
  }
}

void HeadlessAutomationHost::QueueText(std::string_view text) { host_.TypeText(text); }

void HeadlessAutomationHost::Step(int frames) { host_.Step(frames); }

void HeadlessAutomationHost::Restart() { host_.Restart(); }

std::string HeadlessAutomationHost::SaveScreenshot(const std::string&) {
  // The answer must not be empty, since an empty string would report a saved file.
  return "this host draws nothing: shots are not supported";
}

bool HeadlessAutomationHost::quitRequested() const { return host_.app().quitRequested; }

}  // namespace zorvella
