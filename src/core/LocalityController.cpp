/*
 * Fixes the language choice in Awake and lets other code look it up through Find.
 */
#include "core/LocalityController.h"

#include "platform/Scene.h"

namespace zorvella {

void LocalityController::Awake() {
  SytemLang = services().app->systemLanguage();
  // ForceEnglish has to be set before this runs, as Start does not compute IsJapanese again.
  IsJapanese = SytemLang == SystemLanguage::Japanese && !ForceEnglish;
}

void LocalityController::Start() { SytemLang = services().app->systemLanguage(); }

const LocalityController* LocalityController::Find(const Scene& scene) {
  const SceneObject* object = scene.Find("LocalityController");
  return object ? object->GetComponent<LocalityController>() : nullptr;
}

}  // namespace zorvella
