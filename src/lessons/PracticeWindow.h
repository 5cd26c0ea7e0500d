#pragma once

#include <string>
#include <vector>

#include "core/DeferredSwitch.h"
#include "lessons/LessonTable.h"
#include "lessons/ProblemSeries.h"
#include "platform/Component.h"

namespace zorvella {

class Admob;
class BeadCoach;
class PracticeResult;

// A lesson's practice: series of problems solved on the board, with hints, a result of marks,
// a retry of the wrong problems and new series. What differs between the lessons is their
// table entry and problem class (PracticeLesson<N>). Shown and hidden by the deferred switch.
//
//   state          visible                                   leads to
//   opening panel  title panel, Start, Exit                  Start: asking
//   asking         one problem, Answer, Hint                 Hint: hint; last Answer: results
//   hint           one problem, the bubble                   bubble closed: asking
//   results        marks one by one, then Retry, ReStart,    Retry, ReStart: asking; Exit:
//                  Exit and the note                         closed
//
// The board is cleared after every answer, at the start of every series and on closing.
class PracticeWindow : public Component {
 public:
  // Set in the scene.
  SceneObject* ThisWindow = nullptr;
  SceneObject* PracticeTitleWindow = nullptr;
  std::vector<SceneObject*> Problems;   // the panels; their number is the series' size
  SceneObject* ResultWindow = nullptr;  // carries a PracticeResult
  SceneObject* StartButton = nullptr;
  SceneObject* AnswerButton = nullptr;
  SceneObject* RetryWrongButton = nullptr;
  SceneObject* RetryNewButton = nullptr;
  SceneObject* FinishButton = nullptr;
  SceneObject* HintButton = nullptr;
  SceneObject* HintImage = nullptr;  // carries the HintShow
  SceneObject* Soroban = nullptr;
  SceneObject* Admob = nullptr;
  SceneObject* TitleText = nullptr;
  SceneObject* TitleTextE = nullptr;
  SceneObject* Coach = nullptr;  // carries the BeadCoach that Hint starts; none: no coach

  // How long a hint stays fully visible.
  static constexpr float kHintSeconds = 30.0f;

  void Start() override;
  void Update(float dt) override;

  void EnableWindow();
  void DisableWindow();
  // Back to the opening panel.
  void Reset();
  // A new series: a new problem on every panel.
  void OnClickStartButton();
  void OnClickAnswerButton();
  // A retry series: the problems still answered wrong, as they are.
  void OnClickWrongProblemButton();
  void OnClickFinishButton();
  void OnClickHintButton();

  const LessonEntry& lesson() const { return lesson_; }
  const ProblemSeries& series() const { return series_; }
  bool hintShowing() const { return isHintShowing; }

 protected:
  PracticeWindow(const LessonEntry& lesson, ProblemSeries::ProblemLookup lookup)
      : lesson_(lesson), series_(lookup) {}
  // What the result note says beyond the outcome of the series just finished; nothing for a
  // lesson's practice.
  virtual std::string ResultAddendum() const { return {}; }

 private:
  PracticeResult& Result() const;
  void ClearBoard() const;
  zorvella::Admob& Adverts() const;
  BeadCoach* CoachOf() const;

  const LessonEntry& lesson_;
  DeferredSwitch switch_;
  ProblemSeries series_;
  bool isHintShowing = false;
};

}  // namespace zorvella
