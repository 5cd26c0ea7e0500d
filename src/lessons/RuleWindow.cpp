/*
 * Start hides the window and shows one rules text by setting the other's alpha to zero; later
 * showing and hiding are only requested, and take effect when Update steps the switch.
 */
#include "lessons/RuleWindow.h"

#include <stdexcept>

#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "platform/FadeGroup.h"

namespace zorvella {
namespace {

void SetAlpha(SceneObject* object, float alpha) {
  RequireComponent<FadeGroup>(object, "RuleWindow rules text").alpha = alpha;
}

}  // namespace

void RuleWindow::Start() {
  Misc::SetObjectDisable(ThisWindow);
  const bool japanese = TextsAreJapanese(scene());
  SetAlpha(RuleText, japanese ? 1.0f : 0.0f);
  SetAlpha(RuleTextEn, japanese ? 0.0f : 1.0f);
  if (!japanese) SetButtonCaption(FinButton, "Exit");
}

}  // namespace zorvella
