#pragma once

#include "platform/SceneObject.h"

namespace zorvella {

// Remembers the component of type T found on an object, so a lookup made every frame costs a
// pointer comparison; a different object is looked up afresh. Only for objects that live as
// long as the one holding the cache (the board's columns and beads), since a destroyed
// object's address could come back as another's.
template <class T>
class CachedComponent {
 public:
  T* Get(const SceneObject* object) const {
    if (object != object_) {
      object_ = object;
      component_ = object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    return component_;
  }

 private:
  mutable const SceneObject* object_ = nullptr;
  mutable T* component_ = nullptr;
};

}  // namespace zorvella
