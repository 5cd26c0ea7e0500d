#include "core/SceneTexts.h"

#include <stdexcept>
#include <string>

#include "core/LocalityController.h"
#include "platform/LabelButton.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"

namespace zorvella {
namespace {

template <class T>
T& Require(SceneObject* object, const char* what) {
  if (object == nullptr) throw std::invalid_argument(std::string(what) + ": no object given");
  T* found = object->GetComponent<T>();
  if (found == nullptr)
    throw std::invalid_argument(std::string(what) + ": " + object->Path() + " has none");
  return *found;
}

}  // namespace

bool TextsAreJapanese(const Scene& scene) {
  const LocalityController* locality = LocalityController::Find(scene);
  return locality != nullptr && locality->IsJapanese;
}

void SetButtonCaption(SceneObject* button, std::string_view caption) {
  auto& labelButton = Require<LabelButton>(button, "LabelButton");
  labelButton.SetCaption(caption);
  labelButton.Refresh();
}

void SetLabelText(SceneObject* label, std::string_view text) {
  Require<TextLabel>(label, "TextLabel").SetText(text);
}

void SetButtonInteractable(SceneObject* button, bool interactable) {
  Require<Button>(button, "Button").interactable = interactable;
}

}  // namespace zorvella
