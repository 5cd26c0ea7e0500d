#pragma once

#include <vector>

#include "core/DeferredSwitch.h"
#include "lessons/LessonTable.h"
#include "lessons/ProblemSeries.h"
#include "platform/Component.h"

namespace zorvella {

class Admob;
class TestResult;

// A lesson's test: a series of problems on the board without hints, judged as a whole; the
// first series without a wrong answer passes it (TestResult stores that). What differs between
// the lessons is their table entry and problem class (TestLesson<N>). Shown and hidden by the
// deferred switch.
//
//   state          visible                                  leads to
//   opening panel  title panel, Start, Exit                 Start: asking
//   asking         one problem, Answer                      last Answer: results
//   results        marks one by one, then ReStart, Exit     ReStart (after a failed series
//                  and the note                             only): asking; Exit: closed
//
// Leaving with Exit right after a first pass shows the lesson's interstitial, if it has one.
class TestWindow : public Component {
 public:
  // Set in the scene.
  SceneObject* ThisWindow = nullptr;
  SceneObject* TestTitleWindow = nullptr;
  std::vector<SceneObject*> Problems;   // the panels; their number is the test's size
  SceneObject* ResultWindow = nullptr;  // carries a TestResult
  SceneObject* StartButton = nullptr;
  SceneObject* AnswerButton = nullptr;
  SceneObject* RetryNewButton = nullptr;
  SceneObject* FinishButton = nullptr;
  SceneObject* Soroban = nullptr;
  SceneObject* Admob = nullptr;
  SceneObject* TitleText = nullptr;
  SceneObject* TitleTextE = nullptr;

  void Start() override;
  void Update(float dt) override;

  void EnableWindow();
  void DisableWindow();
  // Back to the opening panel.
  void Reset();
  // A new series: a new problem on every panel.
  void OnClickStartButton();
  void OnClickAnswerButton();
  void OnClickFinishButton();

  const LessonEntry& lesson() const { return lesson_; }
  const ProblemSeries& series() const { return series_; }

 protected:
  TestWindow(const LessonEntry& lesson, ProblemSeries::ProblemLookup lookup)
      : lesson_(lesson), series_(lookup) {}

 private:
  TestResult& Result() const;
  zorvella::Admob& Adverts() const;
  void ClearBoard() const;

  const LessonEntry& lesson_;
  DeferredSwitch switch_;
  ProblemSeries series_;
};

}  // namespace zorvella
