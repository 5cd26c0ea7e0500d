/*
 * Turns a finger's horizontal position into a value within a range, and draws that value as a
 * track, a fill and a knob. Down and drag both go through Follow to SetValue, the same entry code
 * uses, so one rule bounds and announces them. The finger id kept from down to up shuts out other
 * fingers.
 */
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawList.h"

namespace zorvella {

float Slider::Constrained(float value) const {
  // Ordering the bounds lets minValue exceed maxValue; std::clamp needs low <= high.
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  // NaN would pass through the clamp and, never equal to itself, make SetValue notify every time.
  if (std::isnan(value)) value = low;
  value = std::clamp(value, low, high);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  const float constrained = Constrained(value);
  // Compared after constraining, so dragging on past an end stays silent.
  if (constrained == value_) return;
  value_ = constrained;
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) { value_ = Constrained(value); }

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

Rect Slider::DrawnRect() const {
  Rect box = WorldRect();
  // Half a knob each side: a 100 by 20 box becomes 120 wide.
  box.size.x += box.size.y;
  return box;
}

void Slider::OnPointerDown(const PointerEventData& data) {
  if (heldBy_ >= 0 || !InteractableInHierarchy()) return;
  heldBy_ = data.fingerId;
  Follow(data);
}

void Slider::OnPointerDrag(const PointerEventData& data) {
  if (heldBy_ == data.fingerId && InteractableInHierarchy()) Follow(data);
}

void Slider::OnPointerUp(const PointerEventData& data) {
  // Releases even when no longer interactable, else heldBy_ would block later touches.
  if (heldBy_ == data.fingerId) heldBy_ = -1;
}

void Slider::Follow(const PointerEventData& data) {
  const Rect box = WorldRect();
  if (box.size.x <= 0.0f) return;
  // With the left edge at 0 and width 100, x = 75 gives 0.75.
  const float t =
      std::clamp((data.position.x - (box.center.x - box.size.x * 0.5f)) / box.size.x, 0.0f, 1.0f);
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::Draw(DrawContext& context) const {
  const Rect box = WorldRect();
  const float alpha = context.alpha * (InteractableInHierarchy() ? 1.0f : 0.5f);
  const float trackHeight = box.size.y * 0.25f;
  const float left = box.center.x - box.size.x * 0.5f;
  const float handleX = left + box.size.x * normalizedValue();

  DrawCommand& track = context.list.Add(DrawKind::RoundedRect);
  track.box = {box.center, {box.size.x, trackHeight}};
  track.radius = trackHeight * 0.5f;
  track.color = trackColor.WithAlpha(trackColor.a * alpha);

  DrawCommand& fill = context.list.Add(DrawKind::RoundedRect);
  fill.box = {{(left + handleX) * 0.5f, box.center.y}, {handleX - left, trackHeight}};
  fill.radius = trackHeight * 0.5f;
  fill.color = fillColor.WithAlpha(fillColor.a * alpha);

  DrawCommand& handle = context.list.Add(DrawKind::Ellipse);
  handle.box = {{handleX, box.center.y}, {box.size.y, box.size.y}};
  handle.color = handleColor.WithAlpha(handleColor.a * alpha);
}

}  // namespace zorvella
