#pragma once

#include "platform/Component.h"

namespace zorvella {

// A user-interface element: a box of `size` reference units centred on its object's world
// position (scaled by the object's world scale). Only touch targets take touches.
class Widget : public Component {
 public:
  Vector2 size{100.0f, 100.0f};
  bool touchTarget = false;
  // The button this element belongs to (its caption, or a picture drawn on it): while the
  // button cannot be pressed the element is drawn faded with it.
  const Widget* dimmedWith = nullptr;

  Rect WorldRect() const;
  // Where a touch lands on the element: its box, unless it draws beyond it.
  virtual Rect TouchRect() const { return WorldRect(); }

  // The element's own interactable flag; elements without one (labels, images) always are.
  virtual bool IsInteractable() const { return true; }
  // Its own flag and every FadeGroup on its object and above: what a click needs at release.
  bool InteractableInHierarchy() const;

 protected:
  // The opacity to draw with: the groups' alpha, faded while dimmedWith cannot be pressed.
  float DrawAlpha(float groupAlpha) const;
};

}  // namespace zorvella
