#include "hosts/automate/FingerTap.h"

#include "hosts/automate/AutomationHost.h"

namespace zorvella {
namespace {

// The first finger, as the mouse is; the tap lifts it before it returns.
constexpr int kFinger = 0;

}  // namespace

void TapAt(AutomationHost& host, Vector2 enginePoint) {
  host.QueuePointer(kFinger, PointerAction::Down, enginePoint);
  host.Step(1);
  host.QueuePointer(kFinger, PointerAction::Up, enginePoint);
  host.Step(1);
}

}  // namespace zorvella
