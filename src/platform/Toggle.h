#pragma once

#include "platform/Button.h"
#include "platform/Event.h"

namespace zorvella {

// A switch: a click (taken as a button takes one) turns it over and reports the new state.
// Drawn as a rounded track, `onColor` while on and `offColor` while off, with a round knob at
// the right end while on and the left end while off.
class Toggle : public Button {
 public:
  Color onColor{0.62f, 0.17f, 0.05f, 1.0f};
  Color offColor{0.86f, 0.80f, 0.71f, 1.0f};
  Color knobColor{1.0f, 1.0f, 1.0f, 1.0f};
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Shows a state without reporting it, as a window does with a stored choice.
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  void OnPointerClick(const PointerEventData& data) override;
  void Draw(DrawContext& context) const override;

 private:
  bool isOn_ = false;
};

}  // namespace zorvella
