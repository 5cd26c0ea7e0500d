/*
 * Turns pointer events into a press owned by one finger id, then a sound and onClick, and tints
 * the drawn shape to match that state.
 */
#include "platform/Button.h"

#include "platform/SoundService.h"

namespace zorvella {
namespace {

Color Tinted(Color base, Color tint) {
  return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

}  // namespace

void Button::OnPointerDown(const PointerEventData& data) {
  // -1 means unpressed, so a second finger cannot take over a held button.
  if (pressedBy_ < 0 && InteractableInHierarchy()) pressedBy_ = data.fingerId;
}

void Button::OnPointerUp(const PointerEventData& data) {
  if (pressedBy_ == data.fingerId) pressedBy_ = -1;
}

void Button::OnPointerClick(const PointerEventData&) {
  // Asked again here because the button may have been disabled while it was held.
  if (!InteractableInHierarchy()) return;
  PlaySound(services(), {SoundCue::ButtonTick});
  onClick.Invoke();
}

void Button::Draw(DrawContext& context) const {
  Color look = color;
  if (!InteractableInHierarchy()) {
    look = Tinted(color, disabledTint);
  } else if (pressed()) {
    look = Tinted(color, pressedTint);
  }
  look.a *= context.alpha;
  if (look.a <= 0.0f) return;
  DrawShape(context.list, WorldRect(), look);
}

}  // namespace zorvella
