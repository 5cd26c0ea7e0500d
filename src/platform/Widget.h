#pragma once

#include "platform/Component.h"

namespace zorvella {

// A user-interface element: a box of `size` reference units centred on its object's world
// position (scaled by the object's world scale). Only touch targets take touches.
class Widget : public Component {
 public:
  Vector2 size{100.0f, 100.0f};
  bool touchTarget = false;

  Rect WorldRect() const;

  // The element's own interactable flag; elements without one (labels, images) always are.
  virtual bool IsInteractable() const { return true; }
  // Its own flag and every FadeGroup on its object and above: what a click needs at release.
  bool InteractableInHierarchy() const;
};

}  // namespace zorvella
