#include "timeattack/TimeAttackWindow.h"

#include <stdexcept>

#include "timeattack/TimeAttackMenu.h"

namespace zorvella {

void TimeAttackWindow::EnableWindow() {
  fade.FadeIn();
  TimeAttackMenu* menu =
      MenuWindow != nullptr ? MenuWindow->GetComponent<TimeAttackMenu>() : nullptr;
  if (menu == nullptr)
    throw std::invalid_argument("TimeAttackWindow: MenuWindow has no TimeAttackMenu");
  menu->EnableWindow();
}

}  // namespace zorvella
