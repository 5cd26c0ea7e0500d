#include "scene/ApplicationScene.h"

#include "platform/Scene.h"
#include "scene/BoardBuilder.h"

namespace zorvella {

void BuildApplicationScene(Scene& scene) {
  SceneObject& root = scene.root();
  BuildBoard(root);
}

}  // namespace zorvella
