/*
 * Keeps the latest request in two flags, which Step turns into a single Misc call.
 */
#include "core/DeferredSwitch.h"

#include "core/Misc.h"

namespace zorvella {

void DeferredSwitch::RequestShow() {
  isChanging = true;
  isWindowEnabled = true;
}

void DeferredSwitch::RequestHide() {
  isChanging = true;
  isWindowEnabled = false;
}

void DeferredSwitch::Step(SceneObject* window) {
  if (!isChanging) return;
  if (isWindowEnabled) {
    Misc::SetObjectEnable(window);
  } else {
    Misc::SetObjectDisable(window);
  }
  // Not reached when Misc throws, so the request then stays pending.
  isChanging = false;
}

}  // namespace zorvella
