#pragma once

#include "lessons/LessonTable.h"
#include "lessons/SeriesWindow.h"

namespace zorvella {

class BeadCoach;

// A lesson's practice: series of problems solved on the board, with hints, a result of marks,
// a retry of the wrong problems and new series. What differs between the lessons is their
// table entry and problem class (PracticeLesson<N>).
//
//   state          visible                                   leads to
//   opening panel  title panel, Start, Exit                  Start: asking
//   asking         one problem, Answer, Hint                 Hint: hint; last Answer: results
//   hint           one problem, the bubble                   bubble closed: asking
//   results        marks one by one, then Retry, ReStart,    Retry, ReStart: asking; Exit:
//                  Exit and the note                         closed
//
// The board is cleared after every answer, at the start of every series and on closing.
class PracticeWindow : public SeriesWindow {
 public:
  // Set in the scene; the result window carries a PracticeResult.
  SceneObject* PracticeTitleWindow = nullptr;
  SceneObject* RetryWrongButton = nullptr;
  SceneObject* HintButton = nullptr;
  SceneObject* HintImage = nullptr;  // carries the HintShow
  SceneObject* Coach = nullptr;      // carries the BeadCoach that Hint starts; none: no coach

  // How long a hint stays fully visible.
  static constexpr float kHintSeconds = 30.0f;

  void Update(float dt) override;

  // A retry series: the problems still answered wrong, as they are.
  void OnClickWrongProblemButton() { StartSeries(true); }
  void OnClickHintButton();

  bool hintShowing() const { return isHintShowing; }

 protected:
  PracticeWindow(const LessonEntry& lesson, ProblemSeries::ProblemLookup lookup)
      : SeriesWindow(lesson, lookup) {}

  SceneObject* TitlePanel() const override { return PracticeTitleWindow; }
  int BannerUnit() const override { return lesson_.practiceBannerUnit; }
  void CaptionOwnButtonsInEnglish() override;
  void OnReset() override;
  // The coach ends with its problem.
  void OnAnswered() override;
  void OnSeriesStep(ProblemSeries::Step step) override;

 private:
  BeadCoach* CoachOf() const;
  void StopCoach() const;

  bool isHintShowing = false;
};

}  // namespace zorvella
