#include "lessons/PracticeWindow.h"

#include "abacus/Soroban.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "guidance/BeadCoach.h"
#include "guidance/ResultDetails.h"
#include "lessons/HintShow.h"
#include "lessons/PracticeResult.h"
#include "lessons/SeriesTexts.h"
#include "platform/Services.h"
#include "progress/LearnerProgress.h"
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

BeadCoach* PracticeWindow::CoachOf() const {
  return Coach != nullptr ? Coach->GetComponent<BeadCoach>() : nullptr;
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
  if (BeadCoach* coach = CoachOf()) coach->Stop();
  ClearResultDetails(ResultWindow);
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
  ClearResultDetails(ResultWindow);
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
  // The coach ends with its problem.
  if (BeadCoach* coach = CoachOf()) coach->Stop();
  ClearBoard();
  if (!series_.IsLast()) return;
  PracticeResult& result = Result();
  result.ClearResult();
  for (SceneObject* panel : series_.ExecuteProblems) {
    result.SetResult(series_.ProblemOf(panel).GetResult());
  }
  result.SetEnableWindow(ResultAddendum());
  HandResultDetails(ResultWindow, series_.AskedProblems());
  Misc::SetObjectEnable(ResultWindow);
  Adverts().ShowAd(lesson_.practiceBannerUnit);
}

void PracticeWindow::OnClickWrongProblemButton() {
  if (series_.StartPending()) return;
  ClearResultDetails(ResultWindow);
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
  // The bubble says what the row takes; the coach shows it on the beads, move by move.
  if (BeadCoach* coach = CoachOf()) coach->Follow(series_.Current());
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
  HintShow& bubble = RequireComponent<HintShow>(HintImage, "HintImage");
  // Once the whole problem is on the board the bubble has nothing left to say, and it stands
  // over the answer button the coach points at.
  if (isHintShowing && bubble.IsProcessing()) {
    if (const BeadCoach* coach = CoachOf(); coach != nullptr && coach->finished()) bubble.OnClick();
  }
  if (isHintShowing && !bubble.IsProcessing()) {
    isHintShowing = false;
    Misc::SetObjectEnable(AnswerButton);
    Misc::SetObjectEnable(HintButton);
  }
}

}  // namespace zorvella
