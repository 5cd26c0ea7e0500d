/*
 * Judges a finished series, stores a perfect new run and reveals the outcome. The order is
 * ClearResult, one SetResult per problem, then SetEnableWindow, which judges what has been added
 * so far. The note is worked out there but held in _noteString until Update sees the last mark
 * finish, so it does not give the outcome away early.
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
  // The loop in SetEnableWindow runs to the longer of the two lists, so a slot past the end of the
  // shorter one is passed over.
  if (slot < slots.size() && slots[slot] != nullptr) slots[slot]->SetActive(active);
}

std::string CountLeftNote(int count, bool japanese) {
  // The number runs straight into the words, as the note has always read.
  const std::string left = std::to_string(kPerfectRunsForTest - count);
  // A count of 2 leaves 5 - 2 = 3 runs.
  return japanese ? "全問正解！\nテストまであと全問正解" + left + "回です！"
                  : "All correct answers!\n" + left + "more times until the exam.";
}

}  // namespace

void PracticeResult::Start() {
  if (!TextsAreJapanese(scene())) SetLabelText(TitleText, "Results");
}

void PracticeResult::ClearResult() {
  for (SceneObject* slot : ResultImage) slot->SetActive(true);
  reveal_.Clear(ResultImage);
}

void PracticeResult::SetEnableWindow(const std::string& addendum) {
  const size_t n = reveal_.Results.size();
  const size_t slots = std::max(ResultImage.size(), ResultTitleImage.size());
  for (size_t i = 0; i < slots; ++i) {
    SetSlotActive(ResultImage, i, i < n);
    SetSlotActive(ResultTitleImage, i, i < n);
  }
  reveal_.Begin(ResultImage);
  SetLabelText(NoticeText, "");

  const bool japanese = TextsAreJapanese(scene());
  const char* allCorrect = japanese ? "全問正解！\nよくがんばりました！" : "All correct answers!";
  const bool allRight = reveal_.AllRight();
  auto& data = RequireComponent<ApplicationData>(AppData, "AppData");
  if (!allRight) {
    _noteString = japanese ? "間違えた問題を\nもう一度やってみよう！" : "Try wrong problem again!";
  } else if (!StoresProgress || isRetry || data.GetLessonPracticeFinished(_lessonID)) {
    _noteString = allCorrect;
  } else {
    const int count = data.IncLessonPracticeCnt(_lessonID);
    // The lesson was not finished when tested above, so if it is now, this very run opened the
    // test.
    if (data.GetLessonPracticeFinished(_lessonID)) {
      _noteString = japanese ? "全問正解！\nテストにチャレンジしよう！"
                             : "All correct answers!\nTry the promotion exam.";
    } else {
      _noteString = CountLeftNote(count, japanese);
    }
  }
  if (!addendum.empty()) _noteString += "\n" + addendum;
  SetButtonInteractable(RetryWrongButton, !allRight);
  onJudged.Invoke(allRight);
}

void PracticeResult::Update(float /*dt*/) {
  // Step returns true once per reveal, so the buttons and the note are set a single time.
  if (!reveal_.Step(ResultImage)) return;
  Misc::SetObjectEnable(RetryWrongButton);
  Misc::SetObjectEnable(RetryNewButton);
  Misc::SetObjectEnable(FinishButton);
  SetLabelText(NoticeText, _noteString);
}

}  // namespace zorvella
