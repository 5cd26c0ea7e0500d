#include "settings/ReadingsToggle.h"

#include "core/ApplicationData.h"
#include "core/SceneRefs.h"
#include "platform/Scene.h"
#include "platform/Toggle.h"

namespace zorvella {

void ReadingsToggle::Awake() {
  // Before any window draws a text: the stored choice holds from the first frame.
  const bool shown =
      RequireComponent<ApplicationData>(AppData, "ReadingsToggle.AppData").GetFurigana();
  scene().SetReadingsShown(shown);
  if (Switch != nullptr) Switch->SetIsOnWithoutNotify(shown);
}

void ReadingsToggle::OnValueChanged(bool shown) {
  RequireComponent<ApplicationData>(AppData, "ReadingsToggle.AppData").SetFurigana(shown);
  scene().SetReadingsShown(shown);
}

}  // namespace zorvella
