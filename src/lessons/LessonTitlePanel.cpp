/*
 * Replaces the scene's titles once, at the start; a later language change has no effect here.
 */
#include "lessons/LessonTitlePanel.h"

#include "core/SceneTexts.h"
#include "platform/Scene.h"

namespace zorvella {

void LessonTitlePanel::Start() {
  if (TextsAreJapanese(scene())) return;
  if (TitleText != nullptr) SetLabelText(TitleText, TitleText_E);
  if (SubTitleText != nullptr) SetLabelText(SubTitleText, SubTitleText_E);
}

}  // namespace zorvella
