#include "core/EnglishText.h"

#include "core/SceneTexts.h"
#include "platform/LabelButton.h"

namespace zorvella {

void EnglishText::Start() {
  if (TextsAreJapanese(scene())) return;
  if (GetComponent<LabelButton>() != nullptr) {
    SetButtonCaption(&gameObject(), Text);
  } else {
    SetLabelText(&gameObject(), Text);
  }
}

}  // namespace zorvella
