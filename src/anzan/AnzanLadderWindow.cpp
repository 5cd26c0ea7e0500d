/*
 * Lets the learner pick a level and hands it to the flash window as a test, a practice or a
 * reading. What is open, passed or set comes from the stored AnzanRecord; the window itself keeps
 * only chosen_. Handlers that change the record or the choice call Refresh, which redraws
 * everything from those two. Showing and hiding are merely requested, and take effect when Update
 * steps the switch.
 */
#include "anzan/AnzanLadderWindow.h"

#include <algorithm>

#include "anzan/AnzanFlashWindow.h"
#include "anzan/AnzanTexts.h"
#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "platform/LabelButton.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "problems/AnzanLadder.h"

namespace zorvella {
namespace {

// Gathers the pass flags into the array that LevelOpen takes. It is rebuilt at each use, so a test
// just passed counts at once.
std::array<bool, AnzanRecord::kLevels> PassedLevels(const AnzanRecord& record) {
  std::array<bool, AnzanRecord::kLevels> passed{};
  for (int i = 0; i < AnzanRecord::kLevels; ++i) passed[i] = record.Passed(i);
  return passed;
}

}  // namespace

// Refresh uses one index for the level table, the record and the buttons, so the sizes must agree.
static_assert(kAnzanLevelCount == AnzanRecord::kLevels, "one record entry per level");

void AnzanLadderWindow::Start() {
  if (!TextsAreJapanese(scene())) {
    SetLabelText(TitleText, "Mental math");
    SetButtonCaption(TestButton, "Test");
    SetButtonCaption(PracticeButton, "Practice");
    SetButtonCaption(BackButton, "Back");
    SetButtonCaption(ReadButton, "Read aloud");
  }
  Misc::SetObjectDisable(ThisWindow);
}

void AnzanLadderWindow::Update(float) { switch_.Step(ThisWindow); }

ApplicationData& AnzanLadderWindow::Store() const {
  return RequireComponent<ApplicationData>(AppData, "AppData");
}

void AnzanLadderWindow::EnableWindow() {
  const auto passed = PassedLevels(Store().GetAnzan());
  // The level to do next: the highest one open.
  chosen_ = 0;
  while (chosen_ + 1 < kLevels && LevelOpen(passed, chosen_ + 1)) ++chosen_;
  Refresh();
  switch_.RequestShow();
}

void AnzanLadderWindow::DisableWindow() { switch_.RequestHide(); }

void AnzanLadderWindow::OnClickLevel(int level) {
  // These two checks keep chosen_ a valid, open level; Refresh indexes with it unchecked and the
  // flash window throws on a level out of range.
  if (level < 0 || level >= kLevels) return;
  if (!LevelOpen(PassedLevels(Store().GetAnzan()), level)) return;
  chosen_ = level;
  Refresh();
}

void AnzanLadderWindow::OnClickTest() {
  DisableWindow();
  RequireComponent<AnzanFlashWindow>(Flash, "Flash").StartTest(chosen_);
}

void AnzanLadderWindow::OnClickPractice() {
  // The pace is read from the record at the tap, so the latest choice applies.
  DisableWindow();
  RequireComponent<AnzanFlashWindow>(Flash, "Flash")
      .StartPractice(chosen_, Store().GetAnzan().pace);
}

void AnzanLadderWindow::OnClickRead() {
  DisableWindow();
  RequireComponent<AnzanFlashWindow>(Flash, "Flash")
      .StartReading(chosen_, Store().GetAnzan().pace, Store().GetAnzan().captions);
}

void AnzanLadderWindow::OnClickCaptions() {
  Store().SetAnzanCaptions(!Store().GetAnzan().captions);
  Refresh();
}

void AnzanLadderWindow::OnClickPace() {
  const int32_t pace = Store().GetAnzan().pace;
  const auto at = std::find(kPaces.begin(), kPaces.end(), pace);
  // Steps 100, 150, 200, 300 and back to 100. A stored pace that is not in the list also goes to
  // 100. The end test must come first, as at + 1 may not be formed from end().
  const auto next = at == kPaces.end() || at + 1 == kPaces.end() ? kPaces.begin() : at + 1;
  Store().SetAnzanPace(*next);
  Refresh();
}

void AnzanLadderWindow::Refresh() {
  const bool japanese = TextsAreJapanese(scene());
  const AnzanRecord& record = Store().GetAnzan();
  const auto passed = PassedLevels(record);
  for (int i = 0; i < kLevels; ++i) {
    const AnzanLevel& level = AnzanLevels()[i];
    auto& button = RequireComponent<LabelButton>(LevelButtons[i], "LevelButtons");
    button.SetCaption(anzan_text::LevelName(level, japanese));
    button.Refresh();
    // A closed level's button is shown but cannot be pressed; OnClickLevel checks the same rule
    // again.
    button.interactable = LevelOpen(passed, i);
    LevelLook.Paint(button, i == chosen_);
    button.spokenState = SpokenState({.passed = passed[i], .chosen = i == chosen_}, japanese);
    if (passed[i]) {
      Misc::SetObjectEnable(PassedMarks[i]);
    } else {
      Misc::SetObjectDisable(PassedMarks[i]);
    }
  }
  const AnzanLevel& level = AnzanLevels()[chosen_];
  SetLabelText(DetailText, anzan_text::LevelName(level, japanese) + "  " +
                               anzan_text::LevelDetail(level, japanese));
  SetLabelText(RecordText, anzan_text::LevelRecord(record.levels[chosen_], japanese));
  SetButtonCaption(PaceButton, anzan_text::PaceCaption(record.pace, japanese));
  const bool captions = record.captions;
  SetButtonCaption(CaptionsButton, japanese ? (captions ? "じまく あり" : "じまく なし")
                                            : (captions ? "Captions on" : "Captions off"));
}

}  // namespace zorvella
