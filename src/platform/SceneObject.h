#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Transform.h"

namespace zorvella {

class Component;
class FadeGroup;
class Scene;

// A node of the scene: a name, an active flag, a transform, ordered children and owned
// components. Objects are created through their parent (or the scene's root) and live until
// the scene destroys them.
class SceneObject {
 public:
  SceneObject(Scene& scene, SceneObject* parent, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& name() const { return name_; }
  Scene& scene() const { return scene_; }

  bool activeSelf() const { return active_; }
  // Active itself and through every ancestor.
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  SceneObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject* child(int index) const;
  SceneObject& AddChild(std::string name);
  // Moves this object, with its subtree, to the end of `newParent`'s children.
  void SetParent(SceneObject& newParent);

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  // The first component of type T (or derived from it), or null.
  template <class T>
  T* GetComponent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Finds a descendant by a path of names separated by "/", relative to this object.
  SceneObject* Find(std::string_view path) const;
  // The names from the root down to this object, joined by "/", for log lines and tests.
  std::string Path() const;

 private:
  friend class Scene;
  friend class Component;
  Component& Attach(std::unique_ptr<Component> component);
  // Something at or below this object may have an Update to run again (a component was
  // attached, the object was switched on or moved here): the walk of the Updates looks again.
  void Stir();
  std::unique_ptr<SceneObject> Detach(SceneObject& child);

  Scene& scene_;
  SceneObject* parent_;
  std::string name_;
  bool active_ = true;
  bool destroyQueued_ = false;
  bool hasFadeGroup_ = false;  // one of the components is a FadeGroup (set as it is added)
  // Every component at and below is started and keeps the empty Update: the walk passes by.
  bool quietBelow_ = false;
  // Its own groups had it at alpha 0 at the walk's last visit (see Scene::Frame).
  bool fadedOut_ = false;
  Transform transform_{*this};
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  if constexpr (std::is_base_of_v<FadeGroup, T>) hasFadeGroup_ = true;
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

}  // namespace zorvella
