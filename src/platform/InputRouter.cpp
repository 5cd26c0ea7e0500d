/*
 * Turns each frame's touch list into pointer callbacks on the components of scene objects. A touch
 * that begins is tried against the widgets first and, when none takes it, against the colliders
 * along a ray from the camera; whether it belongs to the interface or the world then holds until
 * it ends. One record per finger carries the captured widget or the pressed object from frame to
 * frame, and Forget clears the pointers in it that lead into a given subtree.
 */
#include "platform/InputRouter.h"

#include <algorithm>

#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/FadeGroup.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/TouchList.h"
#include "platform/Widget.h"

namespace zorvella {
namespace {

constexpr int kPickHits = 16;

// Looks at the groups on this object alone; HitTestBelow covers the ones above by not descending
// past a group that lets touches through.
bool GroupsOnBlockInput(const SceneObject& object) {
  for (const auto& component : object.components()) {
    if (const auto* group = dynamic_cast<const FadeGroup*>(component.get())) {
      if (!group->blocksInput) return false;
    }
  }
  return true;
}

struct Hit {
  Widget* widget = nullptr;
  bool onDrawnButton = false;  // the point lies on the button as it is drawn
};

// Depth-first, keeping the last match: later elements are drawn over earlier ones. A target
// grown to a finger's size takes only the room around it, never a point of a button drawn there.
void HitTestBelow(const SceneObject& object, Vector2 point, Hit& best) {
  if (!object.activeSelf() || !GroupsOnBlockInput(object)) return;
  for (const auto& component : object.components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (widget == nullptr || !widget->touchTarget || !widget->TouchRect().Contains(point)) continue;
    const bool drawnThere = widget->DrawnRect().Contains(point);
    // A widget drawn at the point still replaces an earlier button, while one reached just by its
    // enlarged touch area does not.
    if (!drawnThere && best.onDrawnButton) continue;
    best = {widget, drawnThere && dynamic_cast<const Button*>(widget) != nullptr};
  }
  // Children come after the object's own components, so a child wins over its parent where both
  // are drawn.
  for (int i = 0; i < object.childCount(); ++i) HitTestBelow(*object.child(i), point, best);
}

// True for `root` itself as well, and false for a null `object`, so callers may pass an empty
// pointer.
bool IsWithin(const SceneObject* object, const SceneObject& root) {
  for (; object != nullptr; object = object->parent()) {
    if (object == &root) return true;
  }
  return false;
}

}  // namespace

InputRouter::InputRouter(Scene& scene) : scene_(scene) { fingers_.reserve(10); }

Widget* InputRouter::HitTest(const SceneObject& root, Vector2 point) {
  Hit best;
  HitTestBelow(root, point, best);
  return best.widget;
}

void InputRouter::Route(const TouchList& touches) {
  // Fingers that left the list without an end (a cleared list) are forgotten silently.
  std::erase_if(fingers_, [&](const Finger& finger) {
    return touches.FindFinger(finger.fingerId) == nullptr;
  });
  for (int index = 0; index < touches.count(); ++index) {
    const Touch touch = touches.at(index);
    PointerEventData data;
    data.fingerId = touch.fingerId;
    data.touchIndex = index;
    data.screenPosition = touch.position;
    // Widgets are tested in world coordinates, while Pick builds its ray from the screen position,
    // so the event carries both.
    data.position = scene_.camera().ScreenToWorldPoint(touch.position).xy();
    Finger& finger = FingerFor(touch.fingerId);
    switch (touch.phase) {
      case TouchPhase::Began:
        Began(finger, data);
        break;
      case TouchPhase::Moved:
        Moved(finger, data);
        break;
      case TouchPhase::Stationary:
        break;
      case TouchPhase::Ended:
        Ended(finger, data, false);
        break;
      case TouchPhase::Canceled:
        Ended(finger, data, true);
        break;
    }
  }
  // Finished fingers are dropped after their events, so a later touch that reuses the id starts
  // with an empty record.
  std::erase_if(fingers_, [&](const Finger& finger) {
    const Touch* touch = touches.FindFinger(finger.fingerId);
    return touch == nullptr || touch->phase == TouchPhase::Ended ||
           touch->phase == TouchPhase::Canceled;
  });
}

void InputRouter::Began(Finger& finger, const PointerEventData& data) {
  // Starts from a clean record, in case this id was still being tracked.
  finger = Finger{data.fingerId};
  if (Widget* widget = HitTest(scene_.root(), data.position)) {
    finger.captured = widget;
    finger.onUi = true;
    Send(widget->gameObject(), "OnPointerDown", data,
         [](Component& c, const PointerEventData& d) { c.OnPointerDown(d); });
    return;
  }
  finger.over = Pick(data.screenPosition);
  if (finger.over == nullptr) return;
  finger.pressed = &finger.over->gameObject();
  Send(*finger.pressed, "OnPointerEnter", data,
       [](Component& c, const PointerEventData& d) { c.OnPointerEnter(d); });
  // Removal waits for the frame's end, so the object is still there for its down.
  Send(*finger.pressed, "OnPointerDown", data,
       [](Component& c, const PointerEventData& d) { c.OnPointerDown(d); });
}

void InputRouter::Moved(Finger& finger, const PointerEventData& data) {
  if (finger.onUi) {
    if (finger.captured != nullptr) {
      Send(finger.captured->gameObject(), "OnPointerDrag", data,
           [](Component& c, const PointerEventData& d) { c.OnPointerDrag(d); });
    }
    // `onUi` outlives the captured widget: once Forget has cleared it, the rest of the drag
    // reaches nothing instead of falling through to the colliders.
    return;
  }
  BoxCollider* under = Pick(data.screenPosition);
  // Enter is sent on a change of collider. Crossing empty space sets `over` to null, so coming
  // back to the same collider enters it again.
  const bool entered = under != nullptr && under != finger.over;
  finger.over = under;
  if (entered) {
    Send(under->gameObject(), "OnPointerEnter", data,
         [](Component& c, const PointerEventData& d) { c.OnPointerEnter(d); });
  }
}

// A cancelled touch still gets its up, so a pressed look can be undone, but no click.
void InputRouter::Ended(Finger& finger, const PointerEventData& data, bool canceled) {
  if (Widget* widget = finger.captured) {
    Send(widget->gameObject(), "OnPointerUp", data,
         [](Component& c, const PointerEventData& d) { c.OnPointerUp(d); });
    // Up handlers may have switched things off; the click reads the state they left.
    if (!canceled && finger.captured == widget && widget->gameObject().activeInHierarchy() &&
        HitTest(scene_.root(), data.position) == widget && widget->InteractableInHierarchy()) {
      Send(widget->gameObject(), "OnPointerClick", data,
           [](Component& c, const PointerEventData& d) { c.OnPointerClick(d); });
    }
  } else if (finger.pressed != nullptr) {
    // The up goes to the object that took the down, wherever the finger is now.
    Send(*finger.pressed, "OnPointerUp", data,
         [](Component& c, const PointerEventData& d) { c.OnPointerUp(d); });
  }
  finger.captured = nullptr;
  finger.pressed = nullptr;
  finger.over = nullptr;
}

// Covers the object and everything below it. The finger records stay, so a touch still in progress
// keeps its state but has no target.
void InputRouter::Forget(const SceneObject& object) {
  for (Finger& finger : fingers_) {
    if (finger.captured != nullptr && IsWithin(&finger.captured->gameObject(), object)) {
      finger.captured = nullptr;
    }
    if (IsWithin(finger.pressed, object)) finger.pressed = nullptr;
    if (finger.over != nullptr && IsWithin(&finger.over->gameObject(), object)) {
      finger.over = nullptr;
    }
  }
}

Widget* InputRouter::CapturedBy(int fingerId) const {
  for (const Finger& finger : fingers_) {
    if (finger.fingerId == fingerId) return finger.captured;
  }
  return nullptr;
}

// The reference points into `fingers_` and lasts until the vector next grows or is erased from;
// Route takes a new one for each touch and erases outside its loop.
InputRouter::Finger& InputRouter::FingerFor(int fingerId) {
  for (Finger& finger : fingers_) {
    if (finger.fingerId == fingerId) return finger;
  }
  fingers_.push_back(Finger{fingerId});
  return fingers_.back();
}

BoxCollider* InputRouter::Pick(Vector2 screen) const {
  RaycastHit hits[kPickHits];
  const int count =
      Physics::RaycastNonAlloc(scene_.camera().ScreenPointToRay(screen), hits, kPickHits);
  // The first hit in the buffer is the one taken; the others are ignored.
  return count > 0 ? hits[0].collider : nullptr;
}

// Calls the handler on every component of the object, each inside the scene's Guard. The size is
// read again on each pass, so a component appended by a handler receives this same event too.
template <class Callback>
void InputRouter::Send(SceneObject& object, const char* name, const PointerEventData& data,
                       Callback callback) {
  // By index: a handler may add components to its own object.
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    scene_.Guard(component, name, [&] { callback(component, data); });
  }
}

}  // namespace zorvella
