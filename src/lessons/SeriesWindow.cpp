/*
 * Takes a drill from its opening panel through its problems to the marks. The click handlers
 * prepare the board, the result and the adverts and hand the series to ProblemSeries; the buttons
 * of a running series change in Update, when StepProblems reports its start or end. The last
 * answer gathers the outcomes into the result window. Opening and closing both go through Reset,
 * so a visit begins at the opening panel.
 */
#include "lessons/SeriesWindow.h"

#include "abacus/Soroban.h"
#include "coach/ProductPlan.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "guidance/ResultDetails.h"
#include "lessons/SeriesResult.h"
#include "lessons/SeriesTexts.h"
#include "platform/Services.h"
#include "progress/LearnerProgress.h"
#include "services/Admob.h"

namespace zorvella {

void SeriesWindow::Start() {
  if (!ApplySeriesTexts(scene(), TitleText, TitleTextE, StartButton, FinishButton, AnswerButton,
                        RetryNewButton)) {
    CaptionOwnButtonsInEnglish();
  }
  Misc::SetObjectDisable(ThisWindow);
  Result().SetLessonIndex(lesson_.lessonIndex);
  series_.progress = LearnerProgress::Find(scene());
}

SeriesResult& SeriesWindow::Result() const {
  return RequireComponent<SeriesResult>(ResultWindow, "ResultWindow");
}

zorvella::Admob& SeriesWindow::Adverts() const {
  return RequireComponent<zorvella::Admob>(Admob, "Admob");
}

void SeriesWindow::ClearBoard() const {
  RequireComponent<zorvella::Soroban>(Soroban, "Soroban").ResetSoroban();
}

// A scene without a board, or a board object without the component, is passed over silently here,
// while ClearBoard requires both.
void SeriesWindow::SetUnitPoint(int rod) const {
  if (Soroban == nullptr) return;
  if (auto* board = Soroban->GetComponent<zorvella::Soroban>()) board->SetUnitPoint(rod);
}

void SeriesWindow::EnableWindow() {
  Reset();
  SetUnitPoint(lesson_.unitRod);
  switch_.RequestShow();
}

void SeriesWindow::DisableWindow() {
  Reset();
  SetUnitPoint(zorvella::Soroban::kNoUnitPoint);
  switch_.RequestHide();
}

void SeriesWindow::Reset() {
  // The drill's hook runs first, so where both touch the same object the states set below win.
  OnReset();
  ClearResultDetails(ResultWindow);
  series_.Rewind();
  Misc::SetObjectEnable(TitlePanel());
  Misc::SetObjectEnable(StartButton);
  Misc::SetObjectEnable(FinishButton);
  Misc::SetObjectDisable(ResultWindow);
  for (SceneObject* panel : Problems) Misc::SetObjectDisable(panel);
  Misc::SetObjectDisable(AnswerButton);
  Misc::SetObjectDisable(RetryNewButton);
}

void SeriesWindow::OnClickStartButton() { StartSeries(false); }

void SeriesWindow::StartSeries(bool retry) {
  // A second click while a start is still pending must not set the series up again.
  if (series_.StartPending()) return;
  ClearResultDetails(ResultWindow);
  // A retry clears the board whatever ClearsBoardAtStart says.
  if (retry || ClearsBoardAtStart()) ClearBoard();
  Adverts().DestoryAd();
  // A retry keeps the judged problems it asks again.
  if (!retry) series_.Rewind();
  SeriesResult& result = Result();
  result.ClearResult();
  result.SetRetry(retry);
  if (retry) {
    series_.StartWrong(Problems);
  } else {
    series_.StartNew(Problems, *services().log);
  }
}

void SeriesWindow::OnClickAnswerButton() {
  if (!series_.AwaitsAnswer()) return;
  // The value is read before ClearBoard, and OnAnswered still finds the answer standing on the
  // board.
  series_.Answer(RequireComponent<zorvella::Soroban>(Soroban, "Soroban").GetValue());
  OnAnswered();
  ClearBoard();
  if (!series_.IsLast()) return;
  SeriesResult& result = Result();
  result.ClearResult();
  for (SceneObject* panel : series_.ExecuteProblems) {
    result.SetResult(series_.ProblemOf(panel).GetResult());
  }
  // Outcomes and addendum are handed over before the window is enabled below.
  result.SetEnableWindow(ResultAddendum());
  HandResultDetails(ResultWindow, series_.AskedProblems());
  Misc::SetObjectEnable(ResultWindow);
  Adverts().ShowAd(BannerUnit());
}

void SeriesWindow::OnClickFinishButton() {
  ClearBoard();
  // The banner goes before OnFinish, which may show an interstitial, and the window closes last,
  // so the hook still sees the state of the series before Reset.
  Adverts().DestoryAd();
  OnFinish();
  DisableWindow();
}

void SeriesWindow::Update(float /*dt*/) {
  switch_.Step(ThisWindow);
  const ProblemSeries::Step step = series_.StepProblems();
  switch (step) {
    case ProblemSeries::Step::SeriesStart:
      Misc::SetObjectDisable(TitlePanel());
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
  // A drill of mixed problems (the review) reads each multiplication or division at its own
  // unit point.
  if (step == ProblemSeries::Step::SeriesStart || step == ProblemSeries::Step::NextProblem) {
    // With a lesson unit rod of 0, a problem whose plan says 2 moves the unit point to rod 2, and
    // a following problem without a plan brings it back to 0.
    const coach::ProductPlan* plan = series_.Current().ProductPlanOf();
    SetUnitPoint(plan != nullptr ? plan->unitRod : lesson_.unitRod);
  }
  OnSeriesStep(step);
}

}  // namespace zorvella
