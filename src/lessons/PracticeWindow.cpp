#include "lessons/PracticeWindow.h"

#include "abacus/Soroban.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "lessons/HintShow.h"
#include "lessons/LearnerProgress.h"
#include "lessons/PracticeResult.h"
#include "lessons/SeriesTexts.h"
#include "platform/Services.h"
#include "services/Admob.h"

namespace zorvella {

void PracticeWindow::Start() {
  if (!ApplySeriesTexts(scene(), TitleText, TitleTextE, StartButton, FinishButton, AnswerButton,
                        RetryNewButton)) {
    SetButtonCaption(HintButton, "Hint");
    SetButtonCaption(RetryWrongButton, "Retry");
  }
  Misc::SetObjectDisable(ThisWindow);
  Result().SetLessonIndex(lesson_.lessonIndex);
  series_.progress = LearnerProgress::Find(scene());
}

PracticeResult& PracticeWindow::Result() const {
  return RequireComponent<PracticeResult>(ResultWindow, "ResultWindow");
}

void PracticeWindow::ClearBoard() const {
  RequireComponent<zorvella::Soroban>(Soroban, "Soroban").ResetSoroban();
}

zorvella::Admob& PracticeWindow::Adverts() const {
  return RequireComponent<zorvella::Admob>(Admob, "Admob");
}

void PracticeWindow::EnableWindow() {
  Reset();
  switch_.RequestShow();
}

void PracticeWindow::DisableWindow() {
  Reset();
  switch_.RequestHide();
}

void PracticeWindow::Reset() {
  series_.Rewind();
  Misc::SetObjectEnable(PracticeTitleWindow);
  Misc::SetObjectEnable(StartButton);
  Misc::SetObjectEnable(FinishButton);
  Misc::SetObjectDisable(ResultWindow);
  for (SceneObject* panel : Problems) Misc::SetObjectDisable(panel);
  Misc::SetObjectDisable(AnswerButton);
  Misc::SetObjectDisable(RetryWrongButton);
  Misc::SetObjectDisable(RetryNewButton);
  Misc::SetObjectDisable(HintButton);
}

void PracticeWindow::OnClickStartButton() {
  if (series_.StartPending()) return;
  ClearBoard();
  Adverts().DestoryAd();
  series_.Rewind();
  PracticeResult& result = Result();
  result.ClearResult();
  result.SetRetry(false);
  series_.StartNew(Problems, *services().log);
}

void PracticeWindow::OnClickAnswerButton() {
  if (!series_.AwaitsAnswer()) return;
  series_.Answer(RequireComponent<zorvella::Soroban>(Soroban, "Soroban").GetValue());
  ClearBoard();
  if (!series_.IsLast()) return;
  PracticeResult& result = Result();
  result.ClearResult();
  for (SceneObject* panel : series_.ExecuteProblems) {
    result.SetResult(series_.ProblemOf(panel).GetResult());
  }
  result.SetEnableWindow(ResultAddendum());
  Misc::SetObjectEnable(ResultWindow);
  Adverts().ShowAd(lesson_.practiceBannerUnit);
}

void PracticeWindow::OnClickWrongProblemButton() {
  if (series_.StartPending()) return;
  ClearBoard();
  Adverts().DestoryAd();
  PracticeResult& result = Result();
  result.ClearResult();
  result.SetRetry(true);
  series_.StartWrong(Problems);
}

void PracticeWindow::OnClickFinishButton() {
  ClearBoard();
  Adverts().DestoryAd();
  DisableWindow();
}

void PracticeWindow::OnClickHintButton() {
  // Not for a problem just answered: its bubble would stand over the next one.
  if (!series_.AwaitsAnswer()) return;
  const std::string hint = series_.Hint();
  RequireComponent<HintShow>(HintImage, "HintImage").ShowHint(hint, kHintSeconds);
  isHintShowing = true;
  Misc::SetObjectDisable(AnswerButton);
  Misc::SetObjectDisable(HintButton);
}

void PracticeWindow::Update(float /*dt*/) {
  switch_.Step(ThisWindow);
  switch (series_.StepProblems()) {
    case ProblemSeries::Step::SeriesStart:
      Misc::SetObjectDisable(PracticeTitleWindow);
      Misc::SetObjectEnable(HintButton);
      Misc::SetObjectEnable(AnswerButton);
      Misc::SetObjectDisable(StartButton);
      Misc::SetObjectDisable(FinishButton);
      Misc::SetObjectDisable(RetryWrongButton);
      Misc::SetObjectDisable(RetryNewButton);
      Misc::SetObjectDisable(ResultWindow);
      break;
    case ProblemSeries::Step::SeriesEnd:
      Misc::SetObjectDisable(HintButton);
      Misc::SetObjectDisable(AnswerButton);
      break;
    case ProblemSeries::Step::NextProblem:
    case ProblemSeries::Step::None:
      break;
  }
  if (isHintShowing && !RequireComponent<HintShow>(HintImage, "HintImage").IsProcessing()) {
    isHintShowing = false;
    Misc::SetObjectEnable(AnswerButton);
    Misc::SetObjectEnable(HintButton);
  }
}

}  // namespace zorvella
