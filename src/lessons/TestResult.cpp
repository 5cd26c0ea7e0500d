/*
 * Judges a finished test: stores a first pass, picks the note and offers the buttons that fit the
 * outcome.
 */
#include "lessons/TestResult.h"

#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/SceneTexts.h"
#include "progress/LearnerProgress.h"

namespace zorvella {

void TestResult::PrepareReveal() {
  if (NextLessonButton != nullptr) Misc::SetObjectDisable(NextLessonButton);
}

std::string TestResult::Judge(ApplicationData& data, bool japanese) {
  // Read before SetTestFinished below; afterwards a first pass could not be told from a repeated
  // one.
  const bool passedBefore = data.GetTestFinished(_lessonID);
  const bool allRight = reveal().AllRight();
  if (LearnerProgress* progress = LearnerProgress::Find(scene())) {
    // Progress is told of failed and repeated tests too, with lessons counted from 1: index 2 is
    // reported as 3.
    progress->TestFinished(_lessonID + 1, allRight);
  }
  SetButtonInteractable(RetryNewButton, !allRight);
  if (!allRight) {
    return japanese ? "残念！\nもう一度やってみよう！"
                    : "Not all problems are correct..\nTry again!";
  }
  if (passedBefore) return japanese ? "全問正解！" : "All answers are correct!";
  data.SetTestFinished(_lessonID);
  if (_lessonID == kReviewLessonIndex) data.SetRateReqFlg();
  // TestWindow::OnFinish reads this flag on Exit and takes it back.
  isFirstPathed = true;
  if (isLastLesson) {
    return japanese ? "最終テスト合格おめでとう！"
                    : "Congratulations on passing \nthe final exam!!";
  }
  return japanese ? "全問正解！合格おめでとう！" : "All correct answers!\nCongratulations!!";
}

void TestResult::ShowNextSteps() {
  Misc::SetObjectEnable(RetryNewButton);
  if (NextLessonButton != nullptr && reveal().AllRight() && hasNextLesson) {
    Misc::SetObjectEnable(NextLessonButton);
  }
}

}  // namespace zorvella
