#include "guidance/ResultDetails.h"

#include <utility>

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

// "3 + 4 − 2": the rows as a child reads them out.
std::string RowsInOneLine(const std::vector<int32_t>& rows) {
  std::string text;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int32_t v = rows[i];
    if (i > 0) text += v < 0 ? " − " : " + ";
    text += std::to_string(v < 0 && i > 0 ? -v : v);
  }
  return text;
}

std::string DetailsText(const ProblemPanel& problem, bool japanese) {
  const std::string rows = RowsInOneLine(problem.RowValues());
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
  SetButtonCaption(ShowMeButton, TextsAreJapanese(scene()) ? "やってみせて" : "Show me");
}

void ResultDetails::SetProblems(std::vector<const ProblemPanel*> problems) {
  Clear();
  problems_ = std::move(problems);
}

void ResultDetails::Clear() {
  problems_.clear();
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
  // The count comes with the note, once every mark has been drawn.
  if (countShown_ || problems_.empty() || !NoteShown()) return;
  countShown_ = true;
  int right = 0;
  for (const ProblemPanel* problem : problems_) right += problem->GetResult();
  const std::string r = std::to_string(right);
  const bool japanese = TextsAreJapanese(scene());
  SetLabelText(CountText, japanese ? r + "もん せいかい"
                                   : r + " of " + std::to_string(problems_.size()) + " right");
  NameSlots(japanese);
}

void ResultDetails::NameSlots(bool japanese) {
  for (size_t i = 0; i < Slots.size(); ++i) {
    Button* slot = Slots[i] != nullptr ? Slots[i]->GetComponent<Button>() : nullptr;
    if (slot == nullptr) continue;
    slot->spokenName.clear();
    if (i >= problems_.size()) continue;
    const bool right = problems_[i]->GetResult();
    slot->spokenName = std::to_string(i + 1) +
                       (japanese ? (right ? " まる" : " ばつ") : (right ? " right" : " wrong"));
  }
}

void ResultDetails::OnClickSlot(int slot) {
  // Marks are still being drawn, or no such problem.
  if (!countShown_ || slot < 0 || slot >= static_cast<int>(problems_.size())) return;
  if (slot == shown_) {
    Close();
    return;
  }
  if (CoachReplay* replay = ReplayOf()) replay->Stop();
  shown_ = slot;
  const ProblemPanel& problem = *problems_[static_cast<size_t>(slot)];
  SetLabelText(PanelText, DetailsText(problem, TextsAreJapanese(scene())));
  SetLabelText(ReplayText, "");
  Misc::SetObjectEnable(Panel);
  if (problem.GetResult()) {
    Misc::SetObjectDisable(ShowMeButton);
  } else {
    Misc::SetObjectEnable(ShowMeButton);
  }
}

void ResultDetails::OnClickShowMe() {
  if (shown_ < 0) return;
  if (CoachReplay* replay = ReplayOf()) {
    replay->Play(problems_[static_cast<size_t>(shown_)]->RowValues());
  }
}

void ResultDetails::Close() {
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
