/*
 * Reads one lesson's progress from the store at each opening and turns it into button states and
 * mark colours; SetLessonIndex has to come first.
 */
#include "timeattack/TimaAtackMenu.h"

#include <stdexcept>

#include "core/ApplicationData.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "platform/Image.h"

namespace zorvella {
namespace {

void Tint(SceneObject* image, Color color) {
  RequireComponent<Image>(image, "TimaAtackMenu mark").color = color;
}

}  // namespace

void TimaAtackMenu::EnableWindow() {
  ApplicationData& store = RequireComponent<ApplicationData>(AppData, "TimaAtackMenu.AppData");
  _practiceCount = store.GetLessonPracticeCnt(_lessonID);
  SetButtonInteractable(TestButton, _practiceCount == 5);
  change.RequestShow();
  for (size_t i = 0; i < PracticeCount.size(); ++i) {
    // With a count of 2, images 0 and 1 get the on colour and the rest the off colour, so marks
    // from another lesson do not linger.
    Tint(PracticeCount[i], static_cast<int>(i) < _practiceCount ? markOnColor : markOffColor);
  }
  const bool explained = store.GetExplainFinished(_lessonID);
  SetButtonInteractable(PracticeButton, explained);
  Tint(ExplainCheckImage, explained ? markOnColor : markOffColor);
  Tint(TestCheckImage, store.GetTestFinished(_lessonID) ? markOnColor : markOffColor);
}

}  // namespace zorvella
