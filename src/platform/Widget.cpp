#include "platform/Widget.h"

#include <cmath>

#include "platform/FadeGroup.h"

namespace zorvella {

Rect Widget::WorldRect() const {
  const Vector3 scale = transform().lossyScale();
  return {transform().position().xy(), {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)}};
}

bool Widget::InteractableInHierarchy() const {
  return IsInteractable() && FadeGroup::InteractableAt(gameObject());
}

}  // namespace zorvella
