#pragma once

#include "core/DeferredSwitch.h"
#include "platform/Component.h"

namespace zorvella {

// The time attack's menu: Rules, Ranking, Start and Exit, connected in the scene. It hides
// itself at its first activation and switches at its next frame step when asked.
class TimeAttackMenu : public Component {
 public:
  SceneObject* ThisWindow = nullptr;
  SceneObject* RuleButton = nullptr;
  SceneObject* RankingButton = nullptr;
  SceneObject* StartButton = nullptr;
  SceneObject* BackButton = nullptr;
  DeferredSwitch change;

  void EnableWindow() { change.RequestShow(); }
  void DisableWindow() { change.RequestHide(); }

  void Start() override;
  void Update(float) override { change.Step(ThisWindow); }

 private:
  void setLocality();
};

}  // namespace zorvella
