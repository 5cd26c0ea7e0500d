/*
 * Decides what a finished practice series earns, what its note says and which buttons follow. The
 * base class calls PrepareReveal, then Judge, and ShowNextSteps only once the last mark stands, so
 * Judge keeps its decision on the test button in offersTest_ until then. The perfect runs are
 * counted in the application data, which also tells when the practice is finished.
 */
#include "lessons/PracticeResult.h"

#include <algorithm>

#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"

namespace zorvella {
namespace {

// The perfect new series that open the test.
constexpr int kPerfectRunsForTest = 5;

void SetSlotActive(const std::vector<SceneObject*>& slots, size_t slot, bool active) {
  if (slot < slots.size() && slots[slot] != nullptr) slots[slot]->SetActive(active);
}

std::string CountLeftNote(int count, bool japanese) {
  // The number runs straight into the words, as the note has always read.
  const std::string left = std::to_string(kPerfectRunsForTest - count);
  return japanese ? "全問正解！\nテストまであと全問正解" + left + "回です！"
                  : "All correct answers!\n" + left + "more times until the exam.";
}

// The note of a judged series; a perfect run that `storesRun` counts is stored on the way.
std::string JudgedNote(ApplicationData& data, int lesson, bool storesRun, bool allRight,
                       bool japanese) {
  if (!allRight) {
    return japanese ? "間違えた問題を\nもう一度やってみよう！" : "Try wrong problem again!";
  }
  // Asked before the run is counted: the run that finishes the practice still gets the exam note
  // below, and later ones get this plain one.
  if (!storesRun || data.GetLessonPracticeFinished(lesson)) {
    return japanese ? "全問正解！\nよくがんばりました！" : "All correct answers!";
  }
  const int count = data.IncLessonPracticeCnt(lesson);
  if (data.GetLessonPracticeFinished(lesson)) {
    return japanese ? "全問正解！\nテストにチャレンジしよう！"
                    : "All correct answers!\nTry the promotion exam.";
  }
  return CountLeftNote(count, japanese);
}

}  // namespace

void PracticeResult::ClearResult() {
  for (SceneObject* slot : ResultImage) slot->SetActive(true);
  SeriesResult::ClearResult();
}

void PracticeResult::PrepareReveal() {
  if (TakeTestButton != nullptr) Misc::SetObjectDisable(TakeTestButton);
  const size_t n = reveal().Results.size();
  // The longer list sets the range, and SetSlotActive passes over a slot the other lacks. With 3
  // results and 5 slots, slots 0 to 2 show and 3 and 4 are hidden.
  const size_t slots = std::max(ResultImage.size(), ResultTitleImage.size());
  for (size_t i = 0; i < slots; ++i) {
    SetSlotActive(ResultImage, i, i < n);
    SetSlotActive(ResultTitleImage, i, i < n);
  }
}

std::string PracticeResult::Judge(ApplicationData& data, bool japanese) {
  const bool allRight = reveal().AllRight();
  std::string note = JudgedNote(data, _lessonID, StoresProgress && !isRetry, allRight, japanese);
  SetButtonInteractable(RetryWrongButton, !allRight);
  // Read after JudgedNote has stored the run, so the very series that finishes the practice can
  // offer the test.
  offersTest_ = TakeTestButton != nullptr && StoresProgress && allRight &&
                data.GetLessonPracticeFinished(_lessonID) && !data.GetTestFinished(_lessonID);
  onJudged.Invoke(allRight);
  return note;
}

void PracticeResult::ShowNextSteps() {
  Misc::SetObjectEnable(RetryWrongButton);
  Misc::SetObjectEnable(RetryNewButton);
  if (offersTest_) Misc::SetObjectEnable(TakeTestButton);
}

}  // namespace zorvella
