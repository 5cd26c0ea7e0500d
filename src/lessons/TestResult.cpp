#include "lessons/TestResult.h"

#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "progress/LearnerProgress.h"

namespace zorvella {

void TestResult::Start() {
  if (!TextsAreJapanese(scene())) SetLabelText(TitleText, "Results");
}

void TestResult::SetEnableWindow() {
  if (NextLessonButton != nullptr) Misc::SetObjectDisable(NextLessonButton);
  reveal_.Begin(ResultImage);
  SetLabelText(NoticeText, "");

  const bool japanese = TextsAreJapanese(scene());
  auto& data = RequireComponent<ApplicationData>(AppData, "AppData");
  const bool passedBefore = data.GetTestFinished(_lessonID);
  const bool allRight = reveal_.AllRight();
  if (LearnerProgress* progress = LearnerProgress::Find(scene())) {
    progress->TestFinished(_lessonID + 1, allRight);
  }
  if (!allRight) {
    _noteString =
        japanese ? "残念！\nもう一度やってみよう！" : "Not all problems are correct..\nTry again!";
    SetButtonInteractable(RetryNewButton, true);
  } else if (passedBefore) {
    _noteString = japanese ? "全問正解！" : "All answers are correct!";
    SetButtonInteractable(RetryNewButton, false);
  } else {
    data.SetTestFinished(_lessonID);
    SetButtonInteractable(RetryNewButton, false);
    if (isLastLesson) {
      _noteString =
          japanese ? "最終テスト合格おめでとう！" : "Congratulations on passing \nthe final exam!!";
    } else {
      _noteString =
          japanese ? "全問正解！合格おめでとう！" : "All correct answers!\nCongratulations!!";
    }
    if (_lessonID == kReviewLessonIndex) data.SetRateReqFlg();
    isFirstPathed = true;
  }
}

void TestResult::Update(float /*dt*/) {
  if (!reveal_.Step(ResultImage)) return;
  if (NextLessonButton != nullptr && reveal_.AllRight() && !isLastLesson) {
    Misc::SetObjectEnable(NextLessonButton);
  } else {
    Misc::SetObjectEnable(RetryNewButton);
  }
  Misc::SetObjectEnable(FinishButton);
  SetLabelText(NoticeText, _noteString);
}

}  // namespace zorvella
