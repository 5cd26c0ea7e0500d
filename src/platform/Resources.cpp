/*
 * Registers object builders by name and turns them into live objects: Load looks a template up in
 * the active scene, and Instantiate runs its builder on a new child.
 */
#include "platform/Resources.h"

#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace zorvella {

void Resources::Add(std::string name, Template::Builder build) {
  // The template takes its own copy of the name, because the next line moves the name into the map
  // key.
  Template stored{name, std::move(build)};
  templates_.insert_or_assign(std::move(name), std::move(stored));
}

const Template* Resources::Find(std::string_view name) const {
  const auto found = templates_.find(name);
  return found == templates_.end() ? nullptr : &found->second;
}

const Template* Resources::Load(std::string_view name) {
  Scene* scene = Scene::Active();
  if (scene == nullptr) return nullptr;
  const Template* found = scene->resources().Find(name);
  if (found == nullptr && scene->services().log != nullptr) {
    scene->services().log->Error("No template named '" + std::string(name) + "' is registered");
  }
  return found;
}

SceneObject& Instantiate(const Template& original, SceneObject& parent) {
  SceneObject& copy = parent.AddChild(original.name);
  if (original.build) original.build(copy);
  // Awake comes after the builder, so it finds the components and children already attached.
  parent.scene().AwakeSubtree(copy);
  return copy;
}

}  // namespace zorvella
