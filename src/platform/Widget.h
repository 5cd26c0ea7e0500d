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

  // The smallest a finger's target is, each way: 44 CSS pixels on a phone 390 pixels wide.
  static constexpr float kMinimumTouchSize = 44.0f * 720.0f / 390.0f;

  Rect WorldRect() const;
  // Where the element is drawn: its box, unless it draws beyond it.
  virtual Rect DrawnRect() const { return WorldRect(); }
  // Where a touch reaches it: where it is drawn, grown about its centre to the smallest target
  // where it is smaller, so that a small button drawn small still takes a child's finger.
  Rect TouchRect() const;

  // The element's own interactable flag; elements without one (labels, images) always are.
  virtual bool IsInteractable() const { return true; }
  // Its own flag and every FadeGroup on its object and above: what a click needs at release.
  bool InteractableInHierarchy() const;

 protected:
  // Whether dimmedWith cannot be pressed now.
  bool Dimmed() const;
  // The opacity to draw with: the groups' alpha, faded while dimmed.
  float DrawAlpha(float groupAlpha) const;
};

}  // namespace zorvella
