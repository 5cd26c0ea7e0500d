/*
 * Plays a laid path of planned moves on the board in two alternating beats: LightNext lights a
 * move and says its phrase, then MakeMove changes the rod and puts the light out. `lit_` tells
 * which beat comes next, so Advance works alike for the timer in Update and for StepOn. `row_` and
 * `move_` point at the current move in `path_`, while `shown_` holds the digits the moves made so
 * far lead to. Start has to find the board before Play can succeed. A replay ends in Stop, or in
 * LightNext when no row is left.
 */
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

namespace {

// Whether every point of a laid path stands within `rods` rods.
bool WithinRods(const coach::ProblemPath& path, size_t rods) {
  // The limit is ten to the power of the rod count: with 3 rods it is 1000, so 999 fits and 1000
  // does not. From ten rods on it no longer fits in 32 bits.
  int64_t limit = 1;
  for (size_t i = 0; i < rods; ++i) limit *= 10;
  for (int i = 0; i < path.pointCount(); ++i) {
    if (path.point(i).value < 0 || path.point(i).value >= limit) return false;
  }
  return true;
}

}  // namespace

bool CoachReplay::CanPlay(std::span<const int32_t> rows) const {
  coach::ProblemPath path;
  return board_ != nullptr && path.Lay(rows) && WithinRods(path, static_cast<size_t>(board_->ColumnCount()));
}

bool CoachReplay::CanPlay(const coach::ProductPlan& product) const {
  std::array<int32_t, coach::ProblemPath::kMaxRows> rows{};
  const int count = product.Rows(rows);
  return CanPlay(std::span<const int32_t>(rows.data(), static_cast<size_t>(count)));
}

bool CoachReplay::Play(std::span<const int32_t> rows, const coach::ProductPlan* product) {
  Stop();
  // The order of the tests matters: the board must be there before its rods are counted, and Lay
  // must fill `path_` before its points are checked.
  if (board_ == nullptr || !path_.Lay(rows) || !WithinRods(path_, static_cast<size_t>(board_->ColumnCount()))) {
    path_.Clear();
    return false;
  }
  isProduct_ = product != nullptr;
  // The plan is copied, so the caller's need not outlive this call.
  if (isProduct_) product_ = *product;
  // The board reads the problem shown at its own unit point: the last one asked in a drill of
  // mixed problems may have had another.
  board_->SetUnitPoint(isProduct_ ? product_.unitRod : zorvella::Soroban::kNoUnitPoint);
  board_->ResetSoroban();
  // MakeMove writes rod digits from `shown_`, so it must start at the same zero as the board just
  // reset.
  shown_ = coach::BoardDigits::Of(0);
  row_ = 0;
  move_ = 0;
  lit_ = false;
  playing_ = true;
  paused_ = false;
  // Update puts the component to sleep while nothing plays, so a new replay has to wake it.
  Wake();
  wait_ = kRestSeconds;
  return true;
}

bool CoachReplay::Play(const coach::ProductPlan& product) {
  std::array<int32_t, coach::ProblemPath::kMaxRows> rows{};
  const int count = product.Rows(rows);
  return Play(std::span<const int32_t>(rows.data(), static_cast<size_t>(count)), &product);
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
  // Time left over is not carried on, since each beat sets its own wait; a long frame therefore
  // plays at most one beat.
  wait_ -= dt;
  if (wait_ > 0.0f) return;
  Advance();
}

void CoachReplay::LightNext() {
  // Also passes over a row that has no moves at all. `row_` moves on only here, so row() still
  // names the finished row during the rest after its last move.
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
  // `move_` already counts the move just made. After a row's last move the rest is 0.5 + 0.6 = 1.1
  // seconds, otherwise 0.5.
  wait_ = move_ == plan.moves.size() ? kRestSeconds + kRowSeconds : kRestSeconds;
}

void CoachReplay::Say(const std::string& text) {
  if (PhraseText == nullptr) return;
  if (TextLabel* label = PhraseText->GetComponent<TextLabel>()) label->SetText(text);
}

}  // namespace zorvella
