/*
 * Runs one timed round over a fixed list of problems, driven by Update and the answer tap.
 * BeginRun prepares the problems and starts the countdown; Update shows the first problem when it
 * ends and later carries out the switches that taps have flagged. Each tap scores the board's
 * value against the current problem, and the last one stops the stopwatch and fills the result
 * window. nowProblem ties these together: it is -1 while no problem can be answered and otherwise
 * an index into Problems.
 */
#include "timeattack/TimeAtack.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "abacus/Soroban.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "platform/Scene.h"
#include "platform/SoundService.h"
#include "platform/TextLabel.h"
#include "problems/TimeAtackProblem.h"
#include "progress/LearnerProgress.h"
#include "services/Admob.h"
#include "timeattack/TimeAttackResult.h"
#include "timeattack/Timer.h"

namespace zorvella {
void TimeAtack::Start() {
  Misc::SetObjectDisable(ThisWindow);
  setLocality();
  // May be null, so each use checks it; a run then works without recording progress.
  progress_ = LearnerProgress::Find(scene());
}

void TimeAtack::setLocality() {
  if (TextsAreJapanese(scene())) return;
  SetButtonCaption(AnswerButton, "Answer");
}

void TimeAtack::StartTimeAttack(int cat) {
  _category = cat;
  BeginRun(false);
}

void TimeAtack::ReStartTimeAttack() { BeginRun(true); }

void TimeAtack::BeginRun(bool retry) {
  // Checked before anything changes, because the end of the countdown opens Problems[0]
  // unconditionally.
  if (Problems.empty()) throw std::logic_error("TimeAtack: a run needs at least one problem");
  RequireComponent<class Soroban>(Soroban, "Soroban").ResetSoroban();
  RequireComponent<class Admob>(Admob, "Admob").DestoryAd();
  // Makes OnClickAnswerButton ignore taps until the countdown has ended.
  nowProblem = -1;
  auto& result = RequireComponent<TimeAttackResult>(ResultWindow, "ResultWindow");
  result.ClearResult();
  for (SceneObject* problem : Problems) {
    // Categories count from 0 but Create takes one more, so category 0 calls Create(1). A retry
    // also creates the problems anew.
    RequireComponent<TimeAtackProblem>(problem, "Problems").Create(_category + 1);
    if (!retry) Misc::SetObjectDisable(problem);
  }
  isStartWaiting = true;
  waittime = kCountdownSeconds;
  // Differs from any number the countdown beeps for, so the first one shown sounds too.
  beepedCount_ = 0;
  Misc::SetObjectEnable(ThisWindow);
  Misc::SetObjectEnable(WaitReady);
  Misc::SetObjectDisable(Timer);
  if (!retry) Misc::SetObjectDisable(ResultWindow);
}

void TimeAtack::Update(float dt) {
  if (isStartWaiting) {
    scene().KeepStepping();  // the next number is due within the second
    waittime -= dt;
    // Truncated toward zero, plus one: the user sees 3, 2, 1.
    const auto shown = static_cast<int32_t>(std::trunc(waittime)) + 1;
    RequireComponent<TextLabel>(WaitReadyText, "WaitReadyText").SetNumber(shown);
    // Beeps once per number, not once per frame. The lower bound matters after a long step: a
    // waittime of -1.2 gives -1 + 1 = 0, which must stay silent.
    if (shown != beepedCount_ && shown >= 1) PlaySound(services(), {SoundCue::CountdownBeep});
    beepedCount_ = shown;
    if (waittime < 0.0f) {
      nowProblem = 0;
      // The stopwatch starts in the same step that shows the first problem, so the countdown is
      // not part of the time.
      RequireComponent<class Timer>(Timer, "Timer").StartTimer();
      Misc::SetObjectEnable(Problems[0]);
      Misc::SetObjectEnable(AnswerButton);
      Misc::SetObjectEnable(Timer);
      Misc::SetObjectDisable(FinishButton);
      Misc::SetObjectDisable(RetryNewButton);
      // After a retry the old result has stayed visible until now, so it is hidden here rather
      // than in BeginRun.
      Misc::SetObjectDisable(ResultWindow);
      Misc::SetObjectDisable(WaitReady);
      isStartWaiting = false;
      if (progress_) progress_->ProblemShown();
    }
  }
  if (isProblemChanging) {
    const int count = static_cast<int>(Problems.size());
    // After the last problem there is nothing to move on to: the problem and the Answer button go,
    // and nowProblem stays on the last index.
    if (nowProblem + 1 == count) {
      Misc::SetObjectDisable(AnswerButton);
      Misc::SetObjectDisable(Problems[static_cast<size_t>(nowProblem)]);
    } else if (nowProblem >= 0 && nowProblem + 1 < count) {
      Misc::SetObjectDisable(Problems[static_cast<size_t>(nowProblem)]);
      ++nowProblem;
      Misc::SetObjectEnable(Problems[static_cast<size_t>(nowProblem)]);
      if (progress_) progress_->ProblemShown();
    }
    isProblemChanging = false;
  }
}

void TimeAtack::OnClickAnswerButton() {
  // The button is shown only while a problem is; a stray call outside a run changes nothing.
  const int count = static_cast<int>(Problems.size());
  // The isProblemChanging test drops a second tap made before the next step; it would otherwise
  // score the same problem again with the board already reset.
  if (nowProblem < 0 || nowProblem >= count || isProblemChanging) return;
  auto& board = RequireComponent<class Soroban>(Soroban, "Soroban");
  auto& answered =
      RequireComponent<TimeAtackProblem>(Problems[static_cast<size_t>(nowProblem)], "Problems");
  // The board must be read before ResetSoroban below clears it.
  answered.SetAnswer(board.GetValue());
  if (progress_) {
    progress_->Answered(answered.ProblemRows(), answered.ExpectedAnswerValue, answered.GetResult());
  }
  // Set before the return for unfinished runs, so that Update also hides the last problem.
  isProblemChanging = true;
  board.ResetSoroban();
  if (nowProblem + 1 != count) return;

  auto& timer = RequireComponent<class Timer>(Timer, "Timer");
  // Stopped before GetTime is read, so that progress and the result window receive the same time.
  timer.StopTimer();
  // The marks of the result appear all at once; the chime alone says the run is over.
  PlaySound(services(), {SoundCue::FinishChime});
  Misc::SetObjectDisable(Timer);
  auto& result = RequireComponent<TimeAttackResult>(ResultWindow, "ResultWindow");
  // SetResult appends, so the list is emptied first; the loop then adds one entry per problem, in
  // problem order.
  result.ClearResult();
  bool allRight = true;
  for (SceneObject* problem : Problems) {
    const bool right = RequireComponent<TimeAtackProblem>(problem, "Problems").GetResult();
    result.SetResult(right);
    allRight = allRight && right;
  }
  // Only a run with every answer right has a time, as only such a run is ranked.
  if (progress_ && allRight) progress_->TimeAttackFinished(_category + 1, timer.GetTime());
  result.SetCategory(_category);
  result.SetTime(timer.GetTime());
  // Comes after the answers, category and time, so that the window has all of them when it starts
  // to draw.
  result.SetEnableWindow();
  Misc::SetObjectEnable(ResultWindow);
  RequireComponent<class Admob>(Admob, "Admob").ShowAd(kResultBannerUnit);
}

void TimeAtack::OnClickFinishButton() {
  RequireComponent<class Soroban>(Soroban, "Soroban").ResetSoroban();
  RequireComponent<class Admob>(Admob, "Admob").DestoryAd();
  DisableWindow();
}

void TimeAtack::Reset() {
  nowProblem = -1;
  Misc::SetObjectEnable(FinishButton);
  Misc::SetObjectDisable(ResultWindow);
  for (SceneObject* problem : Problems) Misc::SetObjectDisable(problem);
  Misc::SetObjectDisable(AnswerButton);
  Misc::SetObjectDisable(RetryNewButton);
}

// Can end a run at any stage. Answers already passed to progress stay there, but no time or result
// is handed over.
void TimeAtack::DisableWindow() {
  RequireComponent<class Admob>(Admob, "Admob").DestoryAd();
  // A run stopped during its countdown or its problems ends here, so that the next run from the
  // menu counts down as a first one does: no Answer, no stopwatch.
  isStartWaiting = false;
  isProblemChanging = false;
  nowProblem = -1;
  RequireComponent<class Timer>(Timer, "Timer").StopTimer();
  Misc::SetObjectDisable(AnswerButton);
  Misc::SetObjectDisable(Timer);
  Misc::SetObjectDisable(WaitReady);
  Misc::SetObjectDisable(ThisWindow);
  Misc::SetObjectDisable(ResultWindow);
  for (SceneObject* problem : Problems) Misc::SetObjectDisable(problem);
}

}  // namespace zorvella
