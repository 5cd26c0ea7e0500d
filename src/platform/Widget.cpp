#include "platform/Widget.h"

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

bool Widget::InteractableInHierarchy() const {
  return IsInteractable() && FadeGroup::InteractableAt(gameObject());
}

float Widget::DrawAlpha(float groupAlpha) const {
  const bool dimmed = dimmedWith != nullptr && !dimmedWith->InteractableInHierarchy();
  return dimmed ? groupAlpha * kDimmedAlpha : groupAlpha;
}

}  // namespace zorvella
