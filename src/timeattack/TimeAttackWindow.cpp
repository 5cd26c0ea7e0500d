/*
 * Opens the time attack container: the fade-in starts first, then the menu component is looked up
 * and shown.
 */
#include "timeattack/TimeAttackWindow.h"

#include <stdexcept>

#include "core/SceneRefs.h"
#include "timeattack/TimeAttackMenu.h"

namespace zorvella {

void TimeAttackWindow::EnableWindow() {
  fade.FadeIn();
  RequireComponent<TimeAttackMenu>(MenuWindow, "TimeAttackWindow.MenuWindow").EnableWindow();
}

}  // namespace zorvella
