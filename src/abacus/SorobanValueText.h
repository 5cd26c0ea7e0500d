#pragma once

#include "platform/Component.h"

namespace zorvella {

class FadeGroup;
class Soroban;
class TextLabel;

// Shows the board's value, read at its unit rod, as plain decimal digits while its window is
// interactable; otherwise the text keeps its last content.
class SorobanValueText : public Component {
 public:
  SceneObject* Soroban = nullptr;     // the board
  SceneObject* ThisWindow = nullptr;  // carries the FadeGroup
  SceneObject* ValueText = nullptr;   // carries the TextLabel

  void Awake() override;
  void Update(float dt) override;

 private:
  zorvella::Soroban* board_ = nullptr;
  FadeGroup* window_ = nullptr;
  TextLabel* label_ = nullptr;
};

}  // namespace zorvella
