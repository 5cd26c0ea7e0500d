#pragma once

#include "platform/Event.h"
#include "platform/Widget.h"

namespace zorvella {

// A horizontal slider. The finger that lands on it holds it until it lifts, wherever it moves:
//
//   finger                    value                               onValueChanged
//   lands on the slider       jumps to the point under the finger  if the value changed
//   moves, anywhere           follows the finger's x, clamped      if the value changed
//   lifts                     stays                                -
//   while not interactable    ignores the finger                   -
//
// Setting the value from code notifies as a drag does; SetValueWithoutNotify does not.
class Slider : public Widget {
 public:
  Slider() { touchTarget = true; }

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  Event<float> onValueChanged;

  Color trackColor{0.80f, 0.80f, 0.80f, 1.0f};
  Color fillColor{0.30f, 0.55f, 0.90f, 1.0f};
  Color handleColor{1.0f, 1.0f, 1.0f, 1.0f};

  float value() const { return value_; }
  // Clamps to [minValue, maxValue] (and rounds with wholeNumbers); notifies when it changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // Where the value lies between min and max, 0 to 1.
  float normalizedValue() const;

  bool IsInteractable() const override { return interactable; }
  // The knob, as wide as the slider is high, stands half beyond either end at its extremes:
  // those touches are the slider's too.
  Rect DrawnRect() const override;
  // Brings a value the scene set outside the range into it, silently.
  void Awake() override { value_ = Constrained(value_); }
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void Draw(DrawContext& context) const override;

 private:
  float Constrained(float value) const;
  void Follow(const PointerEventData& data);

  float value_ = 0.0f;
  int heldBy_ = -1;  // finger id
};

}  // namespace zorvella
