#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zorvella {

class SceneObject;

// A stored object to copy at run time: the builder fills a fresh object (already named and
// parented) with its components and children, as the scene builder does for fixed objects.
struct Template {
  using Builder = std::function<void(SceneObject& object)>;
  std::string name;
  Builder build;
};

// The templates a scene registers while it is built, found again by name at run time.
class Resources {
 public:
  // Registers (or replaces) the template `name`.
  void Add(std::string name, Template::Builder build);
  // The template registered as `name` in this scene, or null.
  const Template* Find(std::string_view name) const;

  // The template `name` of the scene being stepped; null, and an error in its log, when no
  // such template was registered.
  static const Template* Load(std::string_view name);

 private:
  std::map<std::string, Template, std::less<>> templates_;
};

// Builds a copy of `original` as the last child of `parent` and runs Awake on it; Start follows
// before its first Update. Returns the copy's root, named as the template.
SceneObject& Instantiate(const Template& original, SceneObject& parent);

}  // namespace zorvella
