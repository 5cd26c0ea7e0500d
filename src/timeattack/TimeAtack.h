#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace zorvella {

// The run window of the time attack: a three-second countdown, then the problems one after
// another against the stopwatch, then the hand-over of the answers, the category and the time
// to the result window. A wrong answer shows nothing during the run.
//
//   state            entered by                               left by
//   closed           start-up, Exit                           StartTimeAttack
//   countdown        StartTimeAttack, ReStartTimeAttack       the step where waittime < 0
//   answering k      end of countdown (k = 0), switch (k+1)   the answer tap
//   result           the answer tap on the last problem       Retry (countdown), Exit (closed)
//
// An answer tap only flags the switch; the next frame step hides the answered problem and shows
// the next one. The window is shown and hidden at once.
class LearnerProgress;

class TimeAtack : public Component {
 public:
  static constexpr float kCountdownSeconds = 3.0f;
  // The banner shown over the result.
  static constexpr int kResultBannerUnit = 7;

  SceneObject* ThisWindow = nullptr;
  SceneObject* TimeAttackSettingWindow = nullptr;
  SceneObject* WaitReadyText = nullptr;
  SceneObject* WaitReady = nullptr;
  std::vector<SceneObject*> Problems;   // each carries a TimeAtackProblem; at least one
  SceneObject* ResultWindow = nullptr;  // carries TimeAttackResult
  SceneObject* AnswerButton = nullptr;
  SceneObject* RetryNewButton = nullptr;
  SceneObject* FinishButton = nullptr;
  SceneObject* Timer = nullptr;  // carries the stopwatch
  SceneObject* Soroban = nullptr;
  SceneObject* Admob = nullptr;

  void StartTimeAttack(int cat);
  void ReStartTimeAttack();
  void OnClickAnswerButton();
  void OnClickFinishButton();
  void EnableWindow() { Reset(); }
  void Reset();
  void DisableWindow();

  // What the run is doing, for the scene's tests and tools.
  int32_t NowProblem() const { return nowProblem; }
  bool IsStartWaiting() const { return isStartWaiting; }
  float WaitTime() const { return waittime; }
  int32_t Category() const { return _category; }

  void Start() override;
  void Update(float dt) override;

 private:
  // The steps a start and a retry share; a retry leaves the problems' and the result window's
  // visibility as they are, so the result stays on screen under the countdown.
  void BeginRun(bool retry);
  void setLocality();

  int32_t nowProblem = 0;
  bool isStartWaiting = false;
  bool isProblemChanging = false;
  float waittime = 0.0f;
  // The countdown's number last shown (0 before the first): each new one beeps.
  int32_t beepedCount_ = 0;
  int32_t _category = 0;
  LearnerProgress* progress_ = nullptr;  // where each answer and a perfect run's time go
};

}  // namespace zorvella
