#include "scene/ApplicationScene.h"

#include "platform/Scene.h"
#include "scene/BoardBuilder.h"
#include "scene/CoreObjects.h"

namespace zorvella {

void BuildApplicationScene(Scene& scene) {
  SceneObject& root = scene.root();
  BuildCoreObjects(root);
  BuildBoard(root);
}

}  // namespace zorvella
