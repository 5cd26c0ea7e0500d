#include "lessons/TestWindow.h"

#include "abacus/Soroban.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "guidance/ResultDetails.h"
#include "lessons/SeriesTexts.h"
#include "lessons/TestResult.h"
#include "platform/Services.h"
#include "progress/LearnerProgress.h"
#include "services/Admob.h"

namespace zorvella {

void TestWindow::Start() {
  ApplySeriesTexts(scene(), TitleText, TitleTextE, StartButton, FinishButton, AnswerButton,
                   RetryNewButton);
  Misc::SetObjectDisable(ThisWindow);
  Result().SetLessonIndex(lesson_.lessonIndex);
  series_.progress = LearnerProgress::Find(scene());
}

TestResult& TestWindow::Result() const {
  return RequireComponent<TestResult>(ResultWindow, "ResultWindow");
}

zorvella::Admob& TestWindow::Adverts() const {
  return RequireComponent<zorvella::Admob>(Admob, "Admob");
}

void TestWindow::ClearBoard() const {
  RequireComponent<zorvella::Soroban>(Soroban, "Soroban").ResetSoroban();
}

void TestWindow::EnableWindow() {
  Reset();
  switch_.RequestShow();
}

void TestWindow::DisableWindow() {
  Reset();
  switch_.RequestHide();
}

void TestWindow::Reset() {
  ClearResultDetails(ResultWindow);
  series_.Rewind();
  Misc::SetObjectEnable(TestTitleWindow);
  Misc::SetObjectEnable(StartButton);
  Misc::SetObjectEnable(FinishButton);
  Misc::SetObjectDisable(ResultWindow);
  for (SceneObject* panel : Problems) Misc::SetObjectDisable(panel);
  Misc::SetObjectDisable(AnswerButton);
  Misc::SetObjectDisable(RetryNewButton);
}

void TestWindow::OnClickStartButton() {
  if (series_.StartPending()) return;
  ClearResultDetails(ResultWindow);
  if (lesson_.testClearsBoardAtStart) ClearBoard();
  Adverts().DestoryAd();
  series_.Rewind();
  Result().ClearResult();
  series_.StartNew(Problems, *services().log);
}

void TestWindow::OnClickAnswerButton() {
  if (!series_.AwaitsAnswer()) return;
  series_.Answer(RequireComponent<zorvella::Soroban>(Soroban, "Soroban").GetValue());
  ClearBoard();
  if (!series_.IsLast()) return;
  TestResult& result = Result();
  result.ClearResult();
  for (SceneObject* panel : series_.ExecuteProblems) {
    result.SetResult(series_.ProblemOf(panel).GetResult());
  }
  result.SetEnableWindow();
  HandResultDetails(ResultWindow, series_.AskedProblems());
  Misc::SetObjectEnable(ResultWindow);
  Adverts().ShowAd(lesson_.testBannerUnit);
}

void TestWindow::OnClickFinishButton() {
  ClearBoard();
  zorvella::Admob& adverts = Adverts();
  adverts.DestoryAd();
  TestResult& result = Result();
  const bool justPassed = result.isFirstPathed;
  result.isFirstPathed = false;
  if (justPassed && lesson_.testInterstitialUnit) {
    adverts.ShowInterstitialAd(*lesson_.testInterstitialUnit);
  }
  DisableWindow();
}

void TestWindow::Update(float /*dt*/) {
  switch_.Step(ThisWindow);
  switch (series_.StepProblems()) {
    case ProblemSeries::Step::SeriesStart:
      Misc::SetObjectDisable(TestTitleWindow);
      Misc::SetObjectEnable(AnswerButton);
      Misc::SetObjectDisable(StartButton);
      Misc::SetObjectDisable(FinishButton);
      Misc::SetObjectDisable(RetryNewButton);
      Misc::SetObjectDisable(ResultWindow);
      break;
    case ProblemSeries::Step::SeriesEnd:
      Misc::SetObjectDisable(AnswerButton);
      break;
    case ProblemSeries::Step::NextProblem:
    case ProblemSeries::Step::None:
      break;
  }
}

}  // namespace zorvella
