#include "guidance/CoachReplay.h"

#include <array>

#include "abacus/BeadCue.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"
#include "coach/CoachPhrases.h"
#include "coach/ProductPhrases.h"
#include "core/SceneTexts.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

namespace zorvella {

void CoachReplay::Start() {
  if (Soroban == nullptr) return;
  board_ = Soroban->GetComponent<zorvella::Soroban>();
  cue_ = Soroban->GetComponent<BoardCue>();
}

bool CoachReplay::Play(std::span<const int32_t> rows, const coach::ProductPlan* product) {
  Stop();
  if (board_ == nullptr || !path_.Lay(rows)) return false;
  isProduct_ = product != nullptr;
  if (isProduct_) product_ = *product;
  // The board reads the problem shown at its own unit point: the last one asked in a drill of
  // mixed problems may have had another.
  board_->SetUnitPoint(isProduct_ ? product_.unitRod : zorvella::Soroban::kNoUnitPoint);
  board_->ResetSoroban();
  shown_ = coach::BoardDigits::Of(0);
  row_ = 0;
  move_ = 0;
  lit_ = false;
  playing_ = true;
  paused_ = false;
  Wake();
  wait_ = kRestSeconds;
  return true;
}

bool CoachReplay::Play(const coach::ProductPlan& product) {
  std::array<int32_t, coach::ProblemPath::kMaxRows> rows{};
  return Play(std::span<const int32_t>(rows.data(), static_cast<size_t>(product.Rows(rows))),
              &product);
}

void CoachReplay::Stop() {
  if (!playing_) return;
  playing_ = false;
  paused_ = false;
  if (cue_ != nullptr) cue_->Clear();
}

void CoachReplay::SetPaused(bool paused) { paused_ = playing_ && paused; }

void CoachReplay::StepOn() {
  if (!playing_) return;
  paused_ = true;
  Advance();
}

void CoachReplay::Advance() {
  if (lit_) {
    MakeMove();
  } else {
    LightNext();
  }
}

void CoachReplay::Update(float dt) {
  // Still until the next replay is played.
  if (!playing_) {
    Sleep();
    return;
  }
  if (paused_) return;
  wait_ -= dt;
  if (wait_ > 0.0f) return;
  Advance();
}

void CoachReplay::LightNext() {
  while (row_ < path_.rowCount() && move_ >= path_.plan(row_).moves.size()) {
    ++row_;
    move_ = 0;
  }
  const bool japanese = TextsAreJapanese(scene());
  if (row_ == path_.rowCount()) {
    playing_ = false;
    paused_ = false;
    if (cue_ != nullptr) cue_->Clear();
    const int32_t total = path_.plan(row_ - 1).total;
    const std::string answer = std::to_string(isProduct_ ? product_.ReadAnswer(total) : total);
    Say(japanese ? "こたえは " + answer : "The answer is " + answer + ".");
    return;
  }
  const coach::RowPlan& plan = path_.plan(row_);
  const BeadMove& move = plan.moves[move_];
  if (cue_ != nullptr) cue_->Light({&move, 1}, CueTone::Next);
  std::string phrase = coach::CoachPhrases::Step(plan.StepOf(move_),
                                                 plan.roles[static_cast<size_t>(move_)], japanese);
  const coach::ProductStep* step = isProduct_ ? product_.StepOfRow(row_) : nullptr;
  if (step != nullptr) phrase = coach::ProductPhrases::Step(*step, japanese) + "\n" + phrase;
  Say(phrase);
  lit_ = true;
  wait_ = kLitSeconds;
}

void CoachReplay::MakeMove() {
  const coach::RowPlan& plan = path_.plan(row_);
  const BeadMove& move = plan.moves[move_];
  // The rod shows what the plan says, whatever a finger did to it meanwhile.
  shown_.Move(move);
  if (move.rod < board_->ColumnCount()) board_->Column(move.rod).ShowDigit(shown_.digit(move.rod));
  if (cue_ != nullptr) cue_->Clear();
  lit_ = false;
  ++move_;
  wait_ = move_ == plan.moves.size() ? kRestSeconds + kRowSeconds : kRestSeconds;
}

void CoachReplay::Say(const std::string& text) {
  if (PhraseText == nullptr) return;
  if (TextLabel* label = PhraseText->GetComponent<TextLabel>()) label->SetText(text);
}

}  // namespace zorvella
