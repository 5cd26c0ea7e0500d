/*
 * Replaces one button's caption at scene start unless the texts are Japanese.
 */
#include "lessons/EnglishCaption.h"

#include "core/SceneTexts.h"
#include "platform/Scene.h"

namespace zorvella {

void EnglishCaption::Start() {
  if (!TextsAreJapanese(scene())) SetButtonCaption(Button, Caption_E);
}

}  // namespace zorvella
