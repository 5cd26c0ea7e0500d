#include "settings/AnswerLogToggle.h"

#include "core/ApplicationData.h"
#include "core/SceneRefs.h"
#include "platform/Toggle.h"

namespace zorvella {

void AnswerLogToggle::Awake() {
  const bool on =
      RequireComponent<ApplicationData>(AppData, "AnswerLogToggle.AppData").GetAnswerLogOn();
  if (Switch != nullptr) Switch->SetIsOnWithoutNotify(on);
}

void AnswerLogToggle::OnValueChanged(bool on) {
  RequireComponent<ApplicationData>(AppData, "AnswerLogToggle.AppData").SetAnswerLogOn(on);
}

}  // namespace zorvella
