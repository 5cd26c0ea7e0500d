#pragma once

#include "core/DeferredSwitch.h"
#include "platform/Component.h"

namespace zorvella {

// The time attack's rules: the Japanese or the English text, whichever the language asks for,
// and a button that closes the window. It switches at its next frame step when asked.
class RuleWindow : public Component {
 public:
  SceneObject* ThisWindow = nullptr;
  SceneObject* RuleText = nullptr;    // the Japanese rules, with a FadeGroup
  SceneObject* RuleTextEn = nullptr;  // the English rules, with a FadeGroup
  SceneObject* FinButton = nullptr;   // a LabelButton
  DeferredSwitch change;

  void EnableWindow() { change.RequestShow(); }
  void DisableWindow() { change.RequestHide(); }

  void Start() override;
  void Update(float) override { change.Step(ThisWindow); }
};

}  // namespace zorvella
