/*
 * Turns the judged problems of a series into a count, spoken names for the slots and a card that
 * explains one problem at a time. SetProblems stores the problems, Update waits for the note
 * before it shows the count, and from then on OnClickSlot opens a card. While a card is open,
 * Update compares the replay's state with its own copy and rewrites the buttons or the marked row
 * when they differ. `shown_` is -1 without a card and otherwise an index into `problems_`. The
 * panels are held by plain pointer, so they must stay alive until Clear or the next SetProblems.
 */
#include "guidance/ResultDetails.h"

#include <utility>

#include "coach/ProductPlan.h"
#include "core/Misc.h"
#include "core/SceneTexts.h"
#include "guidance/CoachReplay.h"
#include "platform/Button.h"
#include "platform/FadeGroup.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "problems/ProblemPanel.h"

namespace zorvella {
namespace {

// "3 + 4 − 2": the rows as a child reads them out, row `marked` in brackets ("3 + 【4】 − 2").
std::string RowsInOneLine(const std::vector<int32_t>& rows, int marked, bool japanese) {
  std::string text;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int32_t v = rows[i];
    if (i > 0) text += v < 0 ? " − " : " + ";
    // After the first row the sign has moved into the operator, so 3 and -2 read "3 − 2", while a
    // first row of -2 keeps its own minus.
    const std::string term = std::to_string(v < 0 && i > 0 ? -v : v);
    // A `marked` of -1 equals no index, so nothing is bracketed.
    if (static_cast<int>(i) == marked) {
      text += japanese ? "【" + term + "】" : "[" + term + "]";
    } else {
      text += term;
    }
  }
  return text;
}

std::string DetailsText(const ProblemPanel& problem, int marked, bool japanese) {
  // A problem with a product plan is shown by its own text, so `marked` has no effect on it.
  const coach::ProductPlan* product = problem.ProductPlanOf();
  const std::string rows = product != nullptr
                               ? product->problem.Text()
                               : RowsInOneLine(problem.RowValues(), marked, japanese);
  const std::string given = std::to_string(problem.AnswerValue);
  const std::string right = std::to_string(problem.ExpectedAnswerValue);
  if (japanese) {
    return "もんだい： " + rows + "\nきみの\u200bこたえ： " + given + "\nただしい\u200bこたえ： " +
           right;
  }
  return "Problem: " + rows + "\nYour answer: " + given + "\nRight answer: " + right;
}

}  // namespace

void ResultDetails::Start() {
  Misc::SetObjectDisable(Panel);
  SetLabelText(CountText, "");
  const bool japanese = TextsAreJapanese(scene());
  // Pause gets no caption here, because its wording depends on the replay's state and
  // ShowReplayButtons sets it.
  SetButtonCaption(ShowMeButton, japanese ? "やってみせて" : "Show me");
  SetButtonCaption(StepButton, japanese ? "すすむ" : "Step");
  Misc::SetObjectDisable(PauseButton);
  Misc::SetObjectDisable(StepButton);
}

void ResultDetails::SetProblems(std::vector<const ProblemPanel*> problems) {
  // Clearing first closes a card whose index belongs to the old list, and resets `countShown_` so
  // that the count is made anew.
  Clear();
  problems_ = std::move(problems);
}

void ResultDetails::Clear() {
  problems_.clear();
  // The list is already empty, so this wipes the name of each slot, and the language passed makes
  // no difference.
  NameSlots(false);
  countShown_ = false;
  SetLabelText(CountText, "");
  Close();
}

bool ResultDetails::NoteShown() const {
  const TextLabel* note = NoticeText != nullptr ? NoticeText->GetComponent<TextLabel>() : nullptr;
  return note != nullptr && !note->text().empty();
}

CoachReplay* ResultDetails::ReplayOf() const {
  return Replay != nullptr ? Replay->GetComponent<CoachReplay>() : nullptr;
}

void ResultDetails::Update(float) {
  if (shown_ >= 0) {
    const CoachReplay* replay = ReplayOf();
    const bool playing = replay != nullptr && replay->playing();
    const bool paused = playing && replay->paused();
    // A replay can end by itself, with no click to tell of it, so its state is compared on each
    // update.
    if (playing != replaying_ || paused != paused_) {
      replaying_ = playing;
      paused_ = paused;
      ShowReplayButtons();
    }
    // The brackets follow the replay from row to row, and -1 takes them away when it ends.
    // ShowProblem stores the row, so the text is built once for each change.
    const int marked = playing ? replay->row() : -1;
    if (marked != marked_) ShowProblem(marked);
  }
  // The count comes with the note, once every mark has been drawn, with word that the marks
  // open their problems.
  if (countShown_ || problems_.empty() || !NoteShown()) return;
  // This also opens the slots: OnClickSlot ignores taps until the flag is set.
  countShown_ = true;
  int right = 0;
  for (const ProblemPanel* problem : problems_) right += problem->GetResult();
  const std::string r = std::to_string(right);
  const bool japanese = TextsAreJapanese(scene());
  SetLabelText(CountText, japanese ? r + "もん せいかい　○×を​おしてみよう"
                                   : r + " of " + std::to_string(problems_.size()) +
                                         " right · tap a mark to see it");
  NameSlots(japanese);
}

void ResultDetails::NameSlots(bool japanese) {
  for (size_t i = 0; i < Slots.size(); ++i) {
    Button* slot = Slots[i] != nullptr ? Slots[i]->GetComponent<Button>() : nullptr;
    if (slot == nullptr) continue;
    // The old name goes before the range check, so a slot beyond the last problem is left without
    // one. With 5 problems, the slot at index 4 becomes "5 right" or "5 wrong" and index 5 stays
    // unnamed.
    slot->spokenName.clear();
    if (i >= problems_.size()) continue;
    const bool right = problems_[i]->GetResult();
    slot->spokenName = std::to_string(i + 1) +
                       (japanese ? (right ? " まる" : " ばつ") : (right ? " right" : " wrong"));
  }
}

void ResultDetails::ShowProblem(int marked) {
  // Needs an open card, as `shown_` is used as an index below.
  marked_ = marked;
  SetLabelText(PanelText, DetailsText(*problems_[static_cast<size_t>(shown_)], marked,
                                      TextsAreJapanese(scene())));
}

void ResultDetails::ShowReplayButtons() {
  // Only a wrong answer offers "Show me". The test of `shown_` comes first because -1 must not
  // reach the list.
  const bool wrong = shown_ >= 0 && !problems_[static_cast<size_t>(shown_)]->GetResult();
  if (wrong && !replaying_) {
    Misc::SetObjectEnable(ShowMeButton);
  } else {
    Misc::SetObjectDisable(ShowMeButton);
  }
  for (SceneObject* button : {PauseButton, StepButton}) {
    if (replaying_) {
      Misc::SetObjectEnable(button);
    } else {
      Misc::SetObjectDisable(button);
    }
  }
  const bool japanese = TextsAreJapanese(scene());
  SetButtonCaption(PauseButton,
                   paused_ ? (japanese ? "つづける" : "Go on") : (japanese ? "とめる" : "Pause"));
}

void ResultDetails::OnClickSlot(int slot) {
  // Marks are still being drawn, or no such problem.
  if (!countShown_ || slot < 0 || slot >= static_cast<int>(problems_.size())) return;
  if (slot == shown_) {
    Close();
    return;
  }
  // The old replay stops before the card changes; otherwise Update would mark its rows in the new
  // problem's line.
  if (CoachReplay* replay = ReplayOf()) replay->Stop();
  shown_ = slot;
  replaying_ = false;
  paused_ = false;
  ShowProblem(-1);
  SetLabelText(ReplayText, "");
  Misc::SetObjectEnable(Panel);
  ShowReplayButtons();
}

void ResultDetails::OnClickShowMe() {
  if (shown_ < 0) return;
  // The buttons are not touched here: Update swaps them once it sees the replay playing. If the
  // rows cannot be shown, "Show me" simply stays.
  if (CoachReplay* replay = ReplayOf()) {
    const ProblemPanel& problem = *problems_[static_cast<size_t>(shown_)];
    if (const coach::ProductPlan* plan = problem.ProductPlanOf()) {
      replay->Play(*plan);
    } else {
      replay->Play(problem.RowValues());
    }
  }
}

void ResultDetails::OnClickPause() {
  if (CoachReplay* replay = ReplayOf()) replay->SetPaused(!replay->paused());
}

void ResultDetails::OnClickStep() {
  if (CoachReplay* replay = ReplayOf()) replay->StepOn();
}

void ResultDetails::Close() {
  // From here on Update leaves the card alone. `replaying_` and `paused_` may keep their last
  // values, which OnClickSlot resets before the next card.
  shown_ = -1;
  if (CoachReplay* replay = ReplayOf()) replay->Stop();
  Misc::SetObjectDisable(Panel);
}

void HandResultDetails(SceneObject* resultWindow, std::vector<const ProblemPanel*> problems) {
  if (resultWindow == nullptr) return;
  if (ResultDetails* details = resultWindow->GetComponent<ResultDetails>()) {
    details->SetProblems(std::move(problems));
  }
}

void ClearResultDetails(SceneObject* resultWindow) {
  if (resultWindow == nullptr) return;
  if (ResultDetails* details = resultWindow->GetComponent<ResultDetails>()) details->Clear();
}

}  // namespace zorvella
