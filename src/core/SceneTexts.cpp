/*
 * Small helpers through which scene code asks for the text language and changes captions, labels
 * and buttons; the setters go through RequireComponent, so a wrongly wired object throws instead
 * of being skipped.
 */
#include "core/SceneTexts.h"

#include "core/LocalityController.h"
#include "core/SceneRefs.h"
#include "platform/LabelButton.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"

namespace zorvella {
bool TextsAreJapanese(const Scene& scene) {
  const LocalityController* locality = LocalityController::Find(scene);
  return locality != nullptr && locality->IsJapanese;
}

void SetButtonCaption(SceneObject* button, std::string_view caption) {
  auto& labelButton = RequireComponent<LabelButton>(button, "LabelButton");
  labelButton.SetCaption(caption);
  labelButton.Refresh();
}

void SetLabelText(SceneObject* label, std::string_view text) {
  RequireComponent<TextLabel>(label, "TextLabel").SetText(text);
}

void SetButtonInteractable(SceneObject* button, bool interactable) {
  RequireComponent<Button>(button, "Button").interactable = interactable;
}

std::string SpokenState(SpokenMarks marks, bool japanese) {
  std::string said;
  const auto add = [&](bool shown, const char* ja, const char* en) {
    if (!shown) return;
    // The separator goes in before a mark, and only once something has been said: passed and
    // chosen without next give "passed, chosen" in English.
    if (!said.empty()) said += japanese ? "、" : ", ";
    said += japanese ? ja : en;
  };
  add(marks.passed, "ごうかく", "passed");
  add(marks.next, "つぎは ここ", "next");
  add(marks.chosen, "えらんで いる", "chosen");
  return said;
}

}  // namespace zorvella
