#include "lessons/RuleWindow.h"

#include <stdexcept>

#include "core/Misc.h"
#include "core/SceneTexts.h"
#include "platform/FadeGroup.h"

namespace zorvella {
namespace {

void SetAlpha(SceneObject* object, float alpha) {
  FadeGroup* group = object != nullptr ? object->GetComponent<FadeGroup>() : nullptr;
  if (group == nullptr) throw std::invalid_argument("RuleWindow: a rules text without a FadeGroup");
  group->alpha = alpha;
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
