#pragma once

#include <stdexcept>
#include <string>

#include "platform/SceneObject.h"

namespace zorvella {

// The component of type T (or derived from it, or implementing it) on an object that a
// behaviour's field refers to. Throws std::invalid_argument, starting with `what`, for a null
// object or one without such a component: the scene is wired wrongly.
template <class T>
T& RequireComponent(SceneObject* object, const char* what) {
  if (object == nullptr) throw std::invalid_argument(std::string(what) + ": no object given");
  T* found = object->GetComponent<T>();
  if (found == nullptr)
    throw std::invalid_argument(std::string(what) + ": " + object->Path() + " has none");
  return *found;
}

}  // namespace zorvella
