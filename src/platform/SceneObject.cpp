/*
 * Keeps the object tree, in which a parent owns its children and components, and finds objects by
 * their path of names. Changes to the tree or to the active flags also leave marks for the scene's
 * frame: startPending_ asks for a walk that starts components, while activationChanges_, stirs_
 * and quietBelow_ decide what the Update walk may skip.
 */
#include "platform/SceneObject.h"

#include <stdexcept>

#include "platform/BoxCollider.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace zorvella {

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name)
    : scene_(scene), parent_(parent), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* object = this; object != nullptr; object = object->parent_) {
    if (!object->active_) return false;
  }
  return true;
}

SceneObject* SceneObject::child(int index) const {
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range("child " + std::to_string(index) + " of '" + Path() + "', which has " +
                            std::to_string(childCount()));
  }
  return children_[static_cast<size_t>(index)].get();
}

SceneObject& SceneObject::AddChild(std::string name) {
  children_.push_back(std::make_unique<SceneObject>(scene_, this, std::move(name)));
  return *children_.back();
}

void SceneObject::SetParent(SceneObject& newParent) {
  if (parent_ == nullptr) throw std::logic_error("the scene root has no parent to change");
  if (&newParent.scene_ != &scene_)
    throw std::logic_error("'" + Path() + "' cannot move to another scene");
  // The walk begins at the new parent itself, so moving an object under itself is refused too. All
  // checks come before Detach, so a refused move leaves the tree as it was.
  for (const SceneObject* up = &newParent; up != nullptr; up = up->parent_) {
    if (up == this) {
      throw std::logic_error("'" + Path() + "' cannot become a child of its own subtree ('" +
                             newParent.Path() + "')");
    }
  }
  std::unique_ptr<SceneObject> self = parent_->Detach(*this);
  scene_.startPending_ = true;  // the subtree may now be active for the first time
  ++scene_.activationChanges_;  // or inactive, under an inactive parent
  parent_ = &newParent;
  newParent.children_.push_back(std::move(self));
  // Stirring waits until parent_ is set, because it has to wake the ancestors at the new place.
  Stir();
}

void SceneObject::SetActive(bool active) {
  if (active && !active_) {
    scene_.startPending_ = true;
    Stir();
  }
  // UpdateBelow compares this count to learn that an object it is visiting may have gone inactive.
  // Setting the state an object already has leaves no mark.
  if (!active && active_) ++scene_.activationChanges_;
  active_ = active;
}

void SceneObject::Stir() {
  // Clearing the flags is not enough during an Update walk, which writes quietBelow_ on its way
  // back up; the changed count makes it write false.
  ++scene_.stirs_;
  // Up to the root: a quiet ancestor may hold an inactive object that was never looked at.
  for (SceneObject* object = this; object != nullptr; object = object->parent_) {
    object->quietBelow_ = false;
  }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  scene_.startPending_ = true;
  Stir();
  component->owner_ = this;
  if (auto* collider = dynamic_cast<BoxCollider*>(component.get())) {
    scene_.colliders_.push_back(collider);
  }
  components_.push_back(std::move(component));
  return *components_.back();
}

std::unique_ptr<SceneObject> SceneObject::Detach(SceneObject& child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == &child) {
      // The pointer is moved out before erase, which would otherwise free the child. The caller
      // now owns it, and dropping the result destroys the subtree.
      std::unique_ptr<SceneObject> owned = std::move(*it);
      children_.erase(it);
      return owned;
    }
  }
  throw std::logic_error("'" + child.Path() + "' is not a child of '" + Path() + "'");
}

// Takes the first child that matches each name and never backtracks: with two children named "A",
// "A/B" is sought only under the first. For "A/B" the loop looks for "A" with "B" left over, then
// for "B" with nothing left.
SceneObject* SceneObject::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const SceneObject* current = this;
  while (current != nullptr && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const SceneObject* next = nullptr;
    for (const auto& candidate : current->children_) {
      if (candidate->name_ == name) {
        next = candidate.get();
        break;
      }
    }
    current = next;
  }
  return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
  // The root is unnamed in paths, so a path reads the same as the one Find takes from the root.
  if (parent_ == nullptr) return {};
  std::string above = parent_->Path();
  if (above.empty()) return name_;
  return above + "/" + name_;
}

}  // namespace zorvella
