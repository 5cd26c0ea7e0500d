#include "platform/Toggle.h"

#include "platform/DrawList.h"

namespace zorvella {

void Toggle::OnPointerClick(const PointerEventData& data) {
  if (!InteractableInHierarchy()) return;
  isOn_ = !isOn_;
  onValueChanged.Invoke(isOn_);
  Button::OnPointerClick(data);
}

void Toggle::Draw(DrawContext& context) const {
  float alpha = DrawAlpha(context.alpha);
  if (!InteractableInHierarchy()) alpha *= disabledTint.a;
  if (alpha <= 0.0f) return;
  const Rect box = WorldRect();
  const Color track = isOn_ ? onColor : offColor;
  DrawCommand& back = context.list.Add(DrawKind::RoundedRect);
  back.box = box;
  back.radius = box.size.y * 0.5f;
  back.color = track.WithAlpha(track.a * alpha);
  // The knob sits inside the track's rounded end.
  const float inset = box.size.y * 0.1f;
  const float knob = box.size.y - 2.0f * inset;
  const float half = box.size.x * 0.5f - inset - knob * 0.5f;
  DrawCommand& face = context.list.Add(DrawKind::Ellipse);
  face.box = {{box.center.x + (isOn_ ? half : -half), box.center.y}, {knob, knob}};
  face.color = knobColor.WithAlpha(knobColor.a * alpha);
}

}  // namespace zorvella
