#pragma once

#include "core/TimedFade.h"
#include "platform/Component.h"

namespace zorvella {

// The container of the time attack: it fades in and out over 0.3 s and holds the menu, which it
// asks to show when it opens. The digit selection, the ranking board, the rules and the run lie
// over the menu.
class TimeAttackWindow : public Component {
 public:
  SceneObject* ThisWindow = nullptr;
  SceneObject* MenuWindow = nullptr;  // carries TimeAttackMenu
  TimedFade fade;

  void EnableWindow();
  void DisableWindow() { fade.FadeOut(ThisWindow); }

  void Start() override { fade.HideAtOnce(ThisWindow); }
  void Update(float dt) override { fade.Step(ThisWindow, dt); }
};

}  // namespace zorvella
