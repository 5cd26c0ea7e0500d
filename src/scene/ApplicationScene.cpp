#include "scene/ApplicationScene.h"

#include "platform/Scene.h"

namespace zorvella {

void BuildApplicationScene(Scene& scene) {
  SceneObject& root = scene.root();
  (void)root;
}

}  // namespace zorvella
