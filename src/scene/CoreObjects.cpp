#include "scene/CoreObjects.h"

#include "core/ApplicationData.h"
#include "core/LocalityController.h"
#include "platform/SceneObject.h"

namespace zorvella {

void BuildCoreObjects(SceneObject& root) {
  root.AddChild("AppData").AddComponent<ApplicationData>();
  // English only where the device asks for it; the scene forces nothing.
  root.AddChild("LocalityController").AddComponent<LocalityController>().ForceEnglish = false;
}

}  // namespace zorvella
