#pragma once

#include <stdexcept>
#include <string>

#include "platform/SceneObject.h"

namespace zorvella {

// The component of type T on a reference set in the scene. A missing object or component is a
// scene wired wrongly: it throws std::invalid_argument naming `what` and the object, and the
// scene logs it with the calling behaviour's path.
template <class T>
T& RequireComponent(const SceneObject* object, const char* what) {
  if (object == nullptr) throw std::invalid_argument(std::string(what) + ": not set in the scene");
  T* found = object->GetComponent<T>();
  if (found == nullptr) {
    throw std::invalid_argument(std::string(what) + ": " + object->Path() + " lacks the component");
  }
  return *found;
}

}  // namespace zorvella
