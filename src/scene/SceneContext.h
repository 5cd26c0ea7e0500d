#pragma once

#include <memory>

namespace zorvella {

class Material;
class SceneObject;

// The shared objects that window builders wire their behaviours to, built first.
struct SceneContext {
  SceneObject* appData = nullptr;  // "AppData", the data store
  SceneObject* soroban = nullptr;  // "Soroban", the board
  SceneObject* admob = nullptr;    // "Admob", the advert component
  std::shared_ptr<Material> boardMaterial;
  // The title window's root, built first: the review dialog brings the title back through it.
  SceneObject* titleWindow = nullptr;
};

}  // namespace zorvella
