#pragma once

#include <stdexcept>
#include <string>

#include "platform/SceneObject.h"

namespace zorvella {

// The behaviour of type T on an object a window refers to. Throws std::invalid_argument naming
// the field when the object is missing or carries none: the scene is wired wrongly.
template <class T>
T& BehaviourOf(SceneObject* object, const char* field) {
  if (object == nullptr) throw std::invalid_argument(std::string(field) + ": no object set");
  T* behaviour = object->GetComponent<T>();
  if (behaviour == nullptr) {
    throw std::invalid_argument(std::string(field) + ": " + object->Path() +
                                " carries no such behaviour");
  }
  return *behaviour;
}

}  // namespace zorvella
