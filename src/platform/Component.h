#pragma once

#include "platform/Math.h"

namespace zorvella {

class SceneObject;
class Scene;
class Transform;
class DrawList;
struct Services;

// Where a pointer is, as handed to the element or collider it reaches.
struct PointerEventData {
  int fingerId = 0;
  int touchIndex = 0;      // index of the touch in this frame's touch list
  Vector2 screenPosition;  // pixels, origin bottom-left, y up
  Vector2 position;        // reference units (the UI and world space)
};

// What a component needs to draw itself: the opacity multiplied down from its groups.
struct DrawContext {
  DrawList& list;
  float alpha = 1.0f;
  // Whether texts draw the readings marked over their kanji (a learner's choice).
  bool readings = true;
};

// A piece of behaviour or presentation attached to a scene object. Every callback has an empty
// default; the scene calls them in the frame order documented in Scene.h. A component that
// keeps the empty Update or Draw is not called for it again after the first time (the default
// notes that it was reached), so a scene of many still elements costs only their walk. An
// override therefore never calls the base class's Update or Draw.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  const Services& services() const;
  template <class T>
  T* GetComponent() const;

  // When the object is created (after the scene builder set every field).
  virtual void Awake() {}
  // Once, when the object is first active: before its first Update and before any pointer
  // event reaches it.
  virtual void Start() {}
  // Every frame step while the object is active in the hierarchy, except while a group above
  // it has its window faded out (the frame order in Scene.h).
  virtual void Update(float /*dt*/) { updates_ = false; }
  // Just before the object is removed at the end of the frame that destroyed it.
  virtual void OnDestroy() {}

  // Pointer notifications. A touch that begins on a UI touch target is captured by it: the
  // element gets down, then drag for each move, then up (and click when the touch ends on it
  // while it is interactable). A touch that begins on no UI element, or a finger that slides
  // onto a collider, sends enter to the first collider hit.
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerDrag(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}

  // Appends this component's drawing, in reference units, to the frame's draw list.
  virtual void Draw(DrawContext&) const { draws_ = false; }

 protected:
  // For a component whose Update has nothing to do until something outside it starts it
  // again (a mark that waits to be revealed): Sleep, called from its Update, stops the calls,
  // so that a still subtree is passed by as one of empty Updates is; Wake has Update called
  // again from the next frame step (or from this one, when the walk has not yet come by).
  void Sleep() { updates_ = false; }
  void Wake();

 private:
  friend class SceneObject;
  friend class Scene;
  SceneObject* owner_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool updates_ = true;        // false once the empty Update was called
  mutable bool draws_ = true;  // false once the empty Draw was called
};

}  // namespace zorvella

#include "platform/SceneObject.h"

namespace zorvella {

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace zorvella
