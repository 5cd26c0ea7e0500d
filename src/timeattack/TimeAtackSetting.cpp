/*
 * Lets the learner pick a category and passes it to the run window. selectedDigitnum is the shared
 * state: a tap or an opening sets it, ShowBestTime reads it for the label and Start hands it on.
 * Showing and hiding are only requested here and carried out by the frame step.
 */
#include "timeattack/TimeAtackSetting.h"

#include <stdexcept>

#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "timeattack/DigitSelectButton.h"
#include "timeattack/TimeAtack.h"

namespace zorvella {

void TimeAtackSetting::Start() {
  Misc::SetObjectDisable(ThisWindow);
  setLocality();
  // Added once, in Start; adding it at each opening would make one tap call the handler several
  // times.
  DigitSelectButton::ListenToAll(CategoryButton, [this](int id) { OnClickDigitSelect(id); });
}

void TimeAtackSetting::setLocality() {
  if (TextsAreJapanese(scene())) return;
  SetLabelText(TitleText, "Select number of digits");
  SetLabelText(NoteText,
               "If the abacus doesn't fit on the screen, please adjust in the setting menu.");
  SetLabelText(BestTimeTitleText, "Best Time");
  SetLabelText(Digit1ButtonText, "1Digit");
  SetLabelText(Digit2ButtonText, "2Digits");
  SetLabelText(Digit3ButtonText, "3Digits");
  SetButtonCaption(StartButton, "Start");
  SetButtonCaption(BackButton, "Exit");
}

void TimeAtackSetting::EnableWindow() {
  change.RequestShow();
  // Set before ShowBestTime, which takes its category from this field.
  selectedDigitnum = 0;
  DigitSelectButton::SelectCategory(CategoryButton, 0);
  ShowBestTime();
}

void TimeAtackSetting::OnClickDigitSelect(int id) {
  // Throws for an unknown id before selectedDigitnum changes, so the stored choice keeps matching
  // a button.
  DigitSelectButton::SelectCategory(CategoryButton, id);
  selectedDigitnum = id;
  ShowBestTime();
}

void TimeAtackSetting::ShowBestTime() {
  const auto list = RequireComponent<ApplicationData>(AppData, "TimeAtackSetting.AppData")
                        .GetRankingList(selectedDigitnum);
  // The first entry is taken as the best, which relies on the store keeping the fastest time in
  // front.
  SetLabelText(BestTimeText,
               list.empty() ? std::string(kNoTime) : Misc::FormatTime(list.front().time));
}

void TimeAtackSetting::OnClickStartButton() {
  change.RequestHide();
  RequireComponent<TimeAtack>(TimeAttackWindow, "TimeAtackSetting.TimeAttackWindow")
      .StartTimeAttack(selectedDigitnum);
}

}  // namespace zorvella
