#include "platform/Widget.h"

#include <algorithm>
#include <cmath>

#include "platform/FadeGroup.h"

namespace zorvella {
namespace {

// A disabled button's face is drawn at half opacity; what lies on it a little stronger, so its
// words stay legible.
constexpr float kDimmedAlpha = 0.55f;

}  // namespace

Rect Widget::WorldRect() const {
  const Vector3 scale = transform().lossyScale();
  return {transform().position().xy(), {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)}};
}

Rect Widget::TouchRect() const {
  Rect box = DrawnRect();
  box.size = {std::max(box.size.x, kMinimumTouchSize), std::max(box.size.y, kMinimumTouchSize)};
  return box;
}

bool Widget::InteractableInHierarchy() const {
  return IsInteractable() && FadeGroup::InteractableAt(gameObject());
}

bool Widget::Dimmed() const {
  return dimmedWith != nullptr && !dimmedWith->InteractableInHierarchy();
}

float Widget::DrawAlpha(float groupAlpha) const {
  return Dimmed() ? groupAlpha * kDimmedAlpha : groupAlpha;
}

}  // namespace zorvella
