/*
 * Presents a finished run in two phases. SetEnableWindow checks the answers, starts the marks and
 * settles the rank; Update then waits for the drawing to end and calls ShowResult once, which
 * picks the texts and buttons. ClearResult, one SetResult per problem, SetCategory and SetTime
 * must all come before SetEnableWindow. Registering a name writes the ranking and brings back
 * Retry and Exit.
 */
#include "timeattack/TimeAttackResult.h"

#include <stdexcept>
#include <string>

#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "lessons/ResultMaruBatsu.h"
#include "platform/TextInput.h"
#include "platform/TextLabel.h"
#include "platform/Utf8.h"

namespace zorvella {
void TimeAttackResult::Start() {
  setLocality();
  SetDisabelWindow();
}

void TimeAttackResult::setLocality() {
  if (TextsAreJapanese(scene())) return;
  SetLabelText(ResultText, "Results");
  SetLabelText(NoteText1Text, "Record");
  SetButtonCaption(RetryNewButton, "Retry");
  SetButtonCaption(RegisterButton, "Set");
  SetButtonCaption(FinishButton, "Exit");
  // Overwrites the texts ShowResult reads, so it needs no language test of its own.
  _rankinStr = _rankinStrE;
  _outOfRankStr = _outOfRankStrE;
  _resultNGStr = _resultNGStrE;
  _timeResultStr = _timeResultStrE;
}

void TimeAttackResult::ClearResult() {
  Results.clear();
  for (SceneObject* mark : ResultImage)
    RequireComponent<ResultMaruBatsu>(mark, "ResultImage").InitImage();
}

void TimeAttackResult::SetEnableWindow() {
  // Each answer needs its own mark. An empty list is refused too, since 0 right of 0 would count
  // as a perfect run below.
  if (Results.empty() || Results.size() > ResultImage.size()) {
    throw std::logic_error("TimeAttackResult: " + std::to_string(Results.size()) + " answers for " +
                           std::to_string(ResultImage.size()) + " marks");
  }
  isPreparingResult = true;
  SetLabelText(TimeText, "");
  SetLabelText(NoticeText, "");
  Misc::SetObjectDisable(RegisterButton);
  Misc::SetObjectDisable(NameInput);
  Misc::SetObjectDisable(RetryNewButton);
  Misc::SetObjectDisable(FinishButton);
  size_t right = 0;
  for (size_t i = 0; i < Results.size(); ++i) {
    auto& mark = RequireComponent<ResultMaruBatsu>(ResultImage[i], "ResultImage");
    if (Results[i]) {
      mark.SetMaru(kMarkSeconds);
      ++right;
    } else {
      mark.SetBatsu(kMarkSeconds);
    }
  }
  // 9 right of 10 is already false; then no rank is looked up and _newRank keeps its old value,
  // which ShowResult does not read in that case.
  _isResultOK = right == Results.size();
  if (_isResultOK) {
    _newRank =
        RequireComponent<ApplicationData>(AppData, "AppData").GetRankingByTime(_category, _time);
  }
}

void TimeAttackResult::Update(float) {
  // The empty test protects the access to element 0 on the next line.
  if (!isPreparingResult || ResultImage.empty()) return;
  // Mark 0 stands for them all: SetEnableWindow starts the marks together with the same duration,
  // and there is at least one answer.
  if (RequireComponent<ResultMaruBatsu>(ResultImage[0], "ResultImage").IsProcessing()) return;
  // Cleared first, so ShowResult runs once per result and not at every step.
  isPreparingResult = false;
  ShowResult();
}

void TimeAttackResult::ShowResult() {
  if (!_isResultOK) {
    SetLabelText(TimeText, _timeResultStr);
    SetLabelText(NoticeText, _resultNGStr);
    Misc::SetObjectEnable(RetryNewButton);
    Misc::SetObjectEnable(FinishButton);
    return;
  }
  std::string time = Misc::FormatTime(_time);
  // -1 is the store's answer for a time that earns no place.
  if (_newRank == -1) {
    SetLabelText(TimeText, time);
    Misc::SetObjectEnable(RetryNewButton);
    Misc::SetObjectEnable(FinishButton);
    SetLabelText(NoticeText, _outOfRankStr);
    return;
  }
  // A time of 01:23:45 at rank 2 reads "01:23:45(Rank2)".
  time += "(Rank" + std::to_string(_newRank) + ")";
  SetLabelText(TimeText, time);
  Misc::SetObjectEnable(RegisterButton);
  Misc::SetObjectEnable(NameInput);
  // Empties the field so the name from an earlier run is not offered again; the button then stays
  // off until OnNameEdited sees text.
  RequireComponent<TextInput>(NameInput, "NameInput").SetText("");
  SetButtonInteractable(RegisterButton, false);
  SetLabelText(NoticeText, _rankinStr);
}

void TimeAttackResult::OnNameEdited() {
  const std::string& name = RequireComponent<TextInput>(NameInput, "NameInput").text();
  // Runs in both directions: deleting the last character turns the button off again.
  SetButtonInteractable(RegisterButton, Utf16Length(name) != 0);
}

void TimeAttackResult::OnClickRegisterButton() {
  auto& input = RequireComponent<TextInput>(NameInput, "NameInput");
  // The button is off for an empty name; a call that slips past it registers nothing.
  if (input.text().empty()) return;
  // Editing is closed before the text is read for the store.
  input.EndEdit();
  RequireComponent<ApplicationData>(AppData, "AppData").AddRanking(_category, input.text(), _time);
  Misc::SetObjectEnable(RetryNewButton);
  Misc::SetObjectEnable(FinishButton);
  // Hiding the button and the field after the entry is stored keeps a second tap from registering
  // the same run twice.
  Misc::SetObjectDisable(RegisterButton);
  Misc::SetObjectDisable(NameInput);
  SetLabelText(NoticeText, "");
}

// Hides the object this component sits on, so no separate window reference is needed.
void TimeAttackResult::SetDisabelWindow() { Misc::SetObjectDisable(&gameObject()); }

}  // namespace zorvella
