#include "scene/CoreObjects.h"

#include "core/ApplicationData.h"
#include "core/LocalityController.h"
#include "platform/SceneObject.h"
#include "progress/LearnerProgress.h"

namespace zorvella {

void BuildCoreObjects(SceneObject& root) {
  SceneObject& appData = root.AddChild("AppData");
  appData.AddComponent<ApplicationData>();
  root.AddChild("LearnerProgress").AddComponent<LearnerProgress>().AppData = &appData;
  // English only where the device asks for it; the scene forces nothing.
  root.AddChild("LocalityController").AddComponent<LocalityController>().ForceEnglish = false;
}

}  // namespace zorvella
