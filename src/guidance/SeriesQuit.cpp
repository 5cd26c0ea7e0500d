#include "guidance/SeriesQuit.h"

#include "core/Misc.h"
#include "platform/FadeGroup.h"
#include "platform/LabelButton.h"
#include "platform/SceneObject.h"

namespace zorvella {

bool SeriesQuit::UnderWay() const {
  if (ExitButton == nullptr) return false;
  // Exit is hidden, by its own group or one above it, for as long as a series runs.
  for (const SceneObject* object = &ExitButton->gameObject(); object != nullptr;
       object = object->parent()) {
    if (const auto* group = object->GetComponent<FadeGroup>(); group && group->alpha <= 0.0f) {
      return true;
    }
  }
  return false;
}

void SeriesQuit::OnClickQuit() {
  closeFirst.Invoke();
  if (UnderWay()) {
    Misc::SetObjectEnable(ConfirmCard);
  } else if (ExitButton != nullptr) {
    ExitButton->onClick.Invoke();
  }
}

void SeriesQuit::OnClickStop() {
  Misc::SetObjectDisable(ConfirmCard);
  if (ExitButton != nullptr) ExitButton->onClick.Invoke();
}

void SeriesQuit::OnClickGoOn() { Misc::SetObjectDisable(ConfirmCard); }

}  // namespace zorvella
