/*
 * Guides the learner through a panel's problem by checking the board's value against a planned
 * path. Follow lays the path from the panel's rows; from then on Update polls the board, asks the
 * path for a cue and hands it to Show, which sets the pointers, the lights and the phrase. Stop
 * undoes this, and panel_ tells whether the coach is following. Start must run before Follow,
 * since it finds the board and ends by hiding the group.
 */
#include "guidance/BeadCoach.h"

#include "abacus/BeadCue.h"
#include "abacus/Soroban.h"
#include "coach/CoachPhrases.h"
#include "coach/ProductPhrases.h"
#include "core/SceneTexts.h"
#include "guidance/CueOnBoard.h"
#include "platform/FadeGroup.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "problems/ProblemPanel.h"
#include "progress/LearnerProgress.h"

namespace zorvella {
namespace {

using coach::CoachCue;

// The rows' label lays its lines this far apart, in units of its font size.
constexpr float kLineSpacing = 1.45f;

void SetAlpha(SceneObject* object, float alpha) {
  if (object == nullptr) return;
  if (FadeGroup* group = object->GetComponent<FadeGroup>()) group->alpha = alpha;
}

}  // namespace

void BeadCoach::Start() {
  if (Soroban != nullptr) {
    board_ = Soroban->GetComponent<zorvella::Soroban>();
    cue_ = Soroban->GetComponent<BoardCue>();
  }
  if (PhraseText != nullptr) phrase_ = PhraseText->GetComponent<TextLabel>();
  SetVisible(false);
}

void BeadCoach::Follow(const ProblemPanel& panel) {
  // Stopping first drops the old path and phrases, so if the new rows cannot be laid the coach
  // stays stopped and hidden.
  Stop();
  if (!path_.Lay(panel.RowValues())) return;
  panel_ = &panel;
  // Stands for no value seen yet, so the first Update shows a cue even though no bead has moved.
  lastValue_ = -1;
  SetVisible(true);
  Tell(true);
}

void BeadCoach::Stop() {
  // A repeated call ends here, so the learner's progress is not told again that the light is off.
  if (panel_ == nullptr && !path_.laid()) return;
  panel_ = nullptr;
  // The phrases are keyed by the address of a step. Kept for the next problem, one could match a
  // different step at the same address.
  said_.clear();
  path_.Clear();
  if (cue_ != nullptr) cue_->Clear();
  SetVisible(false);
  Tell(false);
}

void BeadCoach::Tell(bool lighting) {
  if (LearnerProgress* progress = LearnerProgress::Find(scene())) progress->CoachLighting(lighting);
}

bool BeadCoach::finished() const {
  return panel_ != nullptr && path_.cue().kind == CoachCue::Kind::Answer;
}

bool BeadCoach::AnswerButtonShown() const {
  if (AnswerButton == nullptr) return true;
  const auto* group = AnswerButton->GetComponent<FadeGroup>();
  return group == nullptr || group->alpha > 0.0f;
}

void BeadCoach::Update(float) {
  if (panel_ == nullptr || board_ == nullptr) return;
  const int32_t value = board_->GetValue();
  const bool answerShown = AnswerButtonShown();
  // A cue's display depends on the board's value and on whether the answer button shows; with both
  // unchanged there is nothing to redo.
  if (value == lastValue_ && answerShown == answerShown_) return;
  // Stored before Show, which reads it for the answer pointer and phrase. When just the button has
  // changed, the present cue is shown again and the path is not given the same value twice.
  answerShown_ = answerShown;
  if (value != lastValue_) {
    lastValue_ = value;
    Show(path_.Follow(value));
  } else {
    Show(path_.cue());
  }
}

void BeadCoach::Show(const CoachCue& cue) {
  const bool japanese = TextsAreJapanese(scene());
  // A multiplication or a division has no column of rows to point at: its phrase names the
  // 九九 of each step instead.
  const bool product = panel_ != nullptr && panel_->ProductPlanOf() != nullptr;
  const bool pointAtRow = cue.kind == CoachCue::Kind::Move && cue.rowStart && !product;
  SetAlpha(RowPointer, pointAtRow ? 1.0f : 0.0f);
  SetAlpha(AnswerPointer, cue.kind == CoachCue::Kind::Answer && answerShown_ ? 1.0f : 0.0f);
  if (pointAtRow) PointAtRow(cue.row);
  if (cue_ != nullptr) ShowCueOnBoard(*cue_, cue);
  if (phrase_ == nullptr) return;
  switch (cue.kind) {
    case CoachCue::Kind::Move:
      // A move without a step leaves the earlier phrase standing, since the words are made from
      // the step.
      if (cue.step != nullptr) phrase_->SetText(MovePhrase(cue, japanese));
      break;
    case CoachCue::Kind::Undo:
      phrase_->SetText(coach::CoachPhrases::Undo(japanese));
      break;
    case CoachCue::Kind::Answer:
      phrase_->SetText(answerShown_ ? coach::CoachPhrases::Answer(japanese)
                                    : coach::CoachPhrases::AnswerAfterHint(japanese));
      break;
    case CoachCue::Kind::None:
      phrase_->SetText("");
      break;
  }
}

const std::string& BeadCoach::MovePhrase(const CoachCue& cue, bool japanese) {
  // The role is compared as well as the step, because the words are built from both.
  for (const Said& said : said_) {
    if (said.row == cue.row && said.step == cue.step && said.role.part == cue.role.part &&
        said.role.reach == cue.role.reach) {
      return said.text;
    }
  }
  const coach::ProductPlan* product = panel_ != nullptr ? panel_->ProductPlanOf() : nullptr;
  said_.push_back({cue.row, cue.step, cue.role,
                   product != nullptr ? coach::ProductPhrases::Move(*product, cue, japanese)
                                      : coach::CoachPhrases::Step(*cue.step, cue.role, japanese)});
  // The reference points into said_, so it lasts until another phrase is added or Stop clears
  // them; Show uses it at once.
  return said_.back().text;
}

void BeadCoach::PointAtRow(int row) {
  if (RowPointer == nullptr || panel_ == nullptr || panel_->ProblemText == nullptr) return;
  const TextLabel* rows = panel_->ProblemText->GetComponent<TextLabel>();
  if (rows == nullptr) return;
  const Rect box = rows->WorldRect();
  const float line = rows->fontSize * kLineSpacing;
  const float top = box.center.y + box.size.y * 0.5f;
  // The half line aims at the middle of the row, counting down from the top edge: at font size 40
  // a line is 58 high, so row 2 lies 58 × 2.5 = 145 below the top.
  const float y = top - line * (static_cast<float>(row) + 0.5f);
  const float right = box.center.x + box.size.x * 0.5f;
  RowPointer->transform().SetPosition({right - RowPointerInset, y, 0.0f});
}

void BeadCoach::SetVisible(bool visible) {
  SetAlpha(&gameObject(), visible ? 1.0f : 0.0f);
  // Hiding clears the pointers here, but showing leaves them to Show, which decides by the cue.
  if (!visible) {
    SetAlpha(RowPointer, 0.0f);
    SetAlpha(AnswerPointer, 0.0f);
  }
}

}  // namespace zorvella
