/*
 * Shows the progress of one lesson and sets which of its buttons can be used. RefreshProgress
 * reads the store for the lesson given by SetLessonIndex, then sets the buttons, the marks and the
 * next step from what it read. It runs from Start and EnableWindow, so a change of lesson or
 * progress while the menu is up shows at the next EnableWindow.
 */
#include "lessons/LessonMenu.h"

#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "platform/Image.h"
#include "platform/Scene.h"

namespace zorvella {
namespace {

// A mark earned keeps its own shape (`earned`); one not yet earned is an empty ring.
void Tint(SceneObject* mark, bool on, ImageShape earned) {
  // Colour and shape are both set on every call, so a lit mark turns back into a ring when another
  // lesson has not earned it.
  Image& image = RequireComponent<Image>(mark, "LessonMenu mark");
  image.color = on ? LessonMenu::kMarkOn : LessonMenu::kMarkOff;
  image.shape = on ? earned : ImageShape::Ring;
}

}  // namespace

void LessonMenu::Start() {
  setLocality();
  RefreshProgress();
  Misc::SetObjectDisable(ThisWindow);
}

void LessonMenu::setLocality() {
  if (TextsAreJapanese(scene())) return;
  SetButtonCaption(LessonButton, "Start Lesson");
  SetButtonCaption(PracticeButton, "Practice");
  SetButtonCaption(TestButton, "Promotion Exam.");
  SetButtonCaption(BackButton, "Exit");
}

void LessonMenu::EnableWindow() {
  RefreshProgress();
  Misc::SetObjectEnable(ThisWindow);
}

void LessonMenu::DisableWindow() { Misc::SetObjectDisable(ThisWindow); }

void LessonMenu::RefreshProgress() {
  ApplicationData& store = RequireComponent<ApplicationData>(AppData, "LessonMenu.AppData");
  _practiceCount = store.GetLessonPracticeCnt(_lessonID);
  SetButtonInteractable(TestButton, _practiceCount == kPracticeSeriesForTest);
  for (size_t i = 0; i < PracticeCount.size(); ++i) {
    // A count of 3 lights marks 0, 1 and 2. The scene decides how many marks there are, not
    // kPracticeSeriesForTest.
    Tint(PracticeCount[i], static_cast<int>(i) < _practiceCount, ImageShape::Circle);
  }
  const bool explained = store.GetExplainFinished(_lessonID);
  SetButtonInteractable(PracticeButton, explained);
  Tint(ExplainCheckImage, explained, ImageShape::Check);
  const bool passed = store.GetTestFinished(_lessonID);
  Tint(TestCheckImage, passed, ImageShape::Check);
  // The first step not yet done wins: with the explanation read and 3 series counted, this is
  // PracticeButton even if the test is passed.
  SceneObject* next = !explained                                ? LessonButton
                      : _practiceCount < kPracticeSeriesForTest ? PracticeButton
                      : !passed                                 ? TestButton
                                                                : nullptr;
  onNextStep.Invoke(next);
}

}  // namespace zorvella
