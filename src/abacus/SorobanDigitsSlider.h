#pragma once

#include "platform/Component.h"

namespace zorvella {

class Slider;

// A diagnostic hook: the scene binds a slider's value-changed notification to OnValueChanged,
// which writes the value to the log. The board does not change.
class SorobanDigitsSlider : public Component {
 public:
  Slider* slider = nullptr;

  void OnValueChanged();
};

}  // namespace zorvella
