#pragma once

#include "lessons/LessonTable.h"
#include "lessons/SeriesWindow.h"

namespace zorvella {

// A lesson's test: a series of problems on the board without hints, judged as a whole; the
// first series without a wrong answer passes it (TestResult stores that). What differs between
// the lessons is their table entry and problem class (TestLesson<N>).
//
//   state          visible                                  leads to
//   opening panel  title panel, Start, Exit                 Start: asking
//   asking         one problem, Answer                      last Answer: results
//   results        marks one by one, then ReStart, Exit     ReStart (after a failed series
//                  and the note                             only): asking; Exit: closed
//
// Leaving with Exit right after a first pass shows the lesson's interstitial, if it has one.
class TestWindow : public SeriesWindow {
 public:
  // Set in the scene; the result window carries a TestResult.
  SceneObject* TestTitleWindow = nullptr;

 protected:
  TestWindow(const LessonEntry& lesson, ProblemSeries::ProblemLookup lookup)
      : SeriesWindow(lesson, lookup) {}

  SceneObject* TitlePanel() const override { return TestTitleWindow; }
  int BannerUnit() const override { return lesson_.testBannerUnit; }
  bool ClearsBoardAtStart() const override { return lesson_.testClearsBoardAtStart; }
  void OnFinish() override;
};

}  // namespace zorvella
