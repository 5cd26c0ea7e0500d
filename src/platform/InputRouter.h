#pragma once

#include <vector>

#include "platform/Math.h"

namespace zorvella {

class BoxCollider;
class Component;
class Scene;
class SceneObject;
class TouchList;
class Widget;
struct PointerEventData;
struct Touch;

// Delivers the frame's touches to UI elements and colliders, before any Update runs.
//
// Per touch, by phase:
//   Began       UI hit test, topmost first (later in depth-first order is on top): the first
//               active touch target under the finger whose groups all block input captures the
//               touch and gets down. Without one, a camera ray picks the nearest collider, which
//               gets enter and down.
//   Moved       captured: the element gets drag (a touch that began on an element destroyed
//               since goes nowhere). Otherwise a ray: a collider other than the one the finger
//               was over gets enter (a finger sliding onto a bead).
//   Stationary  nothing.
//   Ended       captured: up, then click when the finger lifts over that same element (it is
//               still the topmost touch target there) and it and its groups are interactable.
//               A pressed collider gets up. Canceled sends up, never click.
// Events go to every component of the object that holds the element or collider and do not
// bubble to ancestors; a caption label is no touch target, so it never stands in the way.
// Elements and groups read their interactable flags themselves for down and drag (a disabled
// button shows no pressed look); only the click is withheld by the router.
class InputRouter {
 public:
  explicit InputRouter(Scene& scene);

  void Route(const TouchList& touches);
  // Drops every reference into the subtree of `object`, which is about to be freed.
  void Forget(const SceneObject& object);
  // The element that holds the touch of `fingerId`, if any.
  Widget* CapturedBy(int fingerId) const;

  // The topmost touch target under `point` (reference units) below `root`, or null.
  static Widget* HitTest(const SceneObject& root, Vector2 point);

 private:
  struct Finger {
    int fingerId = 0;
    Widget* captured = nullptr;
    bool onUi = false;  // began on a UI element: it never picks colliders, even once that is gone
    SceneObject* pressed = nullptr;  // the collider object a picked touch went down on
    BoxCollider* over = nullptr;     // the collider under the finger at its last move
  };

  Finger& FingerFor(int fingerId);
  BoxCollider* Pick(Vector2 screen) const;
  template <class Callback>
  void Send(SceneObject& object, const char* name, const PointerEventData& data, Callback callback);
  void Began(Finger& finger, const PointerEventData& data);
  void Moved(Finger& finger, const PointerEventData& data);
  void Ended(Finger& finger, const PointerEventData& data, bool canceled);

  Scene& scene_;
  std::vector<Finger> fingers_;
};

}  // namespace zorvella
