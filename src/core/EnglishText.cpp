/*
 * Routes the English wording to whichever text component the object carries, unless the scene's
 * texts are Japanese.
 */
#include "core/EnglishText.h"

#include "core/SceneTexts.h"
#include "platform/LabelButton.h"
#include "platform/TextInput.h"

namespace zorvella {

void EnglishText::Start() {
  if (TextsAreJapanese(scene())) return;
  if (GetComponent<LabelButton>() != nullptr) {
    SetButtonCaption(&gameObject(), Text);
  } else if (auto* input = GetComponent<TextInput>()) {
    input->placeholder = Text;
  } else {
    // The fallback: an object without a TextLabel either makes this throw std::invalid_argument.
    SetLabelText(&gameObject(), Text);
  }
}

}  // namespace zorvella
