#include "timeattack/TimaAtackMenu.h"

#include <stdexcept>

#include "core/ApplicationData.h"
#include "core/SceneTexts.h"
#include "platform/Image.h"

namespace zorvella {
namespace {

void Tint(SceneObject* image, Color color) {
  Image* picture = image != nullptr ? image->GetComponent<Image>() : nullptr;
  if (picture == nullptr) throw std::invalid_argument("TimaAtackMenu: a mark without an image");
  picture->color = color;
}

}  // namespace

void TimaAtackMenu::EnableWindow() {
  ApplicationData* store = AppData != nullptr ? AppData->GetComponent<ApplicationData>() : nullptr;
  if (store == nullptr) throw std::invalid_argument("TimaAtackMenu: AppData is not wired");
  _practiceCount = store->GetLessonPracticeCnt(_lessonID);
  SetButtonInteractable(TestButton, _practiceCount == 5);
  change.RequestShow();
  for (size_t i = 0; i < PracticeCount.size(); ++i) {
    Tint(PracticeCount[i], static_cast<int>(i) < _practiceCount ? markOnColor : markOffColor);
  }
  const bool explained = store->GetExplainFinished(_lessonID);
  SetButtonInteractable(PracticeButton, explained);
  Tint(ExplainCheckImage, explained ? markOnColor : markOffColor);
  Tint(TestCheckImage, store->GetTestFinished(_lessonID) ? markOnColor : markOffColor);
}

}  // namespace zorvella
