#pragma once

#include <memory>

namespace zorvella {

class Material;
class SceneObject;
class TitleWindow;

// The shared objects that window builders wire their behaviours to, built first.
struct SceneContext {
  SceneObject* root = nullptr;
  SceneObject* appData = nullptr;  // "AppData", the data store
  SceneObject* soroban = nullptr;  // "Soroban", the board
  SceneObject* admob = nullptr;    // "Admob", the advert component
  std::shared_ptr<Material> boardMaterial;
  // The title window, built first; the windows that lead back to the title call its
  // EnableWindow.
  TitleWindow* title = nullptr;
  SceneObject* titleWindow = nullptr;
};

}  // namespace zorvella
