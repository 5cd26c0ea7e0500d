#include "abacus/SorobanFeel.h"

#include <algorithm>
#include <stdexcept>

#include "abacus/BeadRail.h"
#include "abacus/BeadTouch.h"
#include "abacus/BoardGeometry.h"
#include "abacus/ColumnBead.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"
#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/InputRouter.h"
#include "platform/Scene.h"
#include "platform/SoundService.h"
#include "platform/Transform.h"

namespace zorvella {
namespace {

// An undone column clicks softly: its beads are set at once, not thrown.
constexpr float kUndoClick = 0.3f;

}  // namespace

void SorobanFeel::Start() {
  board_ = Soroban ? Soroban->GetComponent<zorvella::Soroban>() : nullptr;
  if (board_ == nullptr) throw std::logic_error("SorobanFeel: Soroban carries no board");
  // A sweep may start on the frame or just beside it: the finger comes in from the side.
  gesture_ = SweepGesture(BoardGeometry::PanelWidth(board_->ColumnCount()) * 0.5f +
                          BoardGeometry::kFrameBorder + SweepGesture::kBand);
  shown_ = BoardState::Read(*board_);
  resets_ = board_->ResetCount();
}

void SorobanFeel::Update(float dt) {
  if (board_ == nullptr) return;
  const BoardState now = BoardState::Read(*board_);
  if (board_->ResetCount() != resets_) {
    resets_ = board_->ResetCount();
    history_.Clear();
    EndRipple();
  } else if (now != shown_) {
    history_.Push(shown_);
  }
  shown_ = now;

  FollowSweeps();
  if (rippling_) StepRipple(dt);
  Listen(dt);

  if (UndoButton != nullptr) UndoButton->interactable = CanUndo();
  if (SweepButton != nullptr) SweepButton->interactable = !shown_.IsClear();
}

void SorobanFeel::FollowSweeps() {
  const int count = Input::touchCount();
  if (count == 0) {
    gesture_.Clear();
    return;
  }
  const Transform& board = board_->transform();
  const Vector3 origin = board.position();
  const Vector3 scale = board.lossyScale();
  if (scale.x == 0.0f || scale.y == 0.0f) return;
  for (int t = 0; t < count; ++t) {
    const Touch touch = Input::GetTouch(t);
    // A finger on a button or a window over the board is not on the bar.
    if (scene().router().CapturedBy(touch.fingerId) != nullptr) continue;
    const Vector3 world = BeadTouch::WorldPoint(touch.position);
    const Vector2 local{(world.x - origin.x) / scale.x, (world.y - origin.y) / scale.y};
    switch (touch.phase) {
      case TouchPhase::Began:
        gesture_.Began(touch.fingerId, local);
        break;
      case TouchPhase::Moved:
        if (gesture_.Moved(touch.fingerId, local)) Sweep();
        break;
      case TouchPhase::Stationary:
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        gesture_.Ended(touch.fingerId);
        break;
    }
  }
}

void SorobanFeel::Sweep() {
  if (board_ == nullptr) return;
  if (shown_.IsClear() && !rippling_) return;
  EndRipple();
  history_.Push(shown_);
  const int columns = std::min(board_->ColumnCount(), BoardState::kMaxColumns);
  for (int c = 0; c < columns; ++c) {
    SorobanParts& parts = board_->Column(c);
    auto& from = rippleFrom_[static_cast<size_t>(c)];
    // A five-bead under a finger goes home at once: the reset keeps its drag, whose release
    // then finds it at rest and leaves it there.
    for (int k = 0; k < ColumnBead::kPerColumn; ++k) {
      const ColumnBead bead = ColumnBead::Of(parts, k);
      from[static_cast<size_t>(k)] = bead.held ? bead.rest : bead.height();
    }
    // The digits clear at once, so an answer read during the ripple reads 0; only the beads'
    // slide home is drawn out.
    parts.Reset();
    for (int k = 0; k < ColumnBead::kPerColumn; ++k) {
      BeadRail::SetLocalHeight(ColumnBead::Of(parts, k).transform, from[static_cast<size_t>(k)]);
    }
  }
  shown_ = BoardState::Read(*board_);
  rippleHome_ = {};
  rippling_ = true;
  rippleTime_ = 0.0f;
}

void SorobanFeel::StepRipple(float dt) {
  rippleTime_ += dt;
  const int columns = std::min(board_->ColumnCount(), BoardState::kMaxColumns);
  bool moving = false;
  for (int c = 0; c < columns; ++c) {
    // Left to right: the highest column first, as the side of the finger passes.
    const float start = static_cast<float>(columns - 1 - c) * kRippleStagger;
    SorobanParts& parts = board_->Column(c);
    // A finger that takes a bead of a column still to slide (the sweeping finger going on over
    // the bar) finds the column home at once: a bead left at the bar would count at the lift.
    // With less motion there is no slide: every column is home at once.
    bool& home = rippleHome_[static_cast<size_t>(c)];
    home = home || parts.InDrag() || scene().reducedMotion();
    const float progress =
        home ? 1.0f : std::clamp((rippleTime_ - start) / kRippleSlide, 0.0f, 1.0f);
    if (progress < 1.0f) moving = true;
    for (int k = 0; k < ColumnBead::kPerColumn; ++k) {
      const ColumnBead bead = ColumnBead::Of(parts, k);
      const float from = rippleFrom_[static_cast<size_t>(c)][static_cast<size_t>(k)];
      const float height = progress >= 1.0f ? bead.rest : from + (bead.rest - from) * progress;
      BeadRail::SetLocalHeight(bead.transform, height);
    }
  }
  rippling_ = moving;
}

void SorobanFeel::EndRipple() {
  if (!rippling_) return;
  rippleTime_ = 1e6f;
  StepRipple(0.0f);
}

void SorobanFeel::Undo() {
  if (board_ == nullptr || history_.empty() || AnyDrag()) return;
  EndRipple();
  const BoardState before = BoardState::Read(*board_);
  const BoardState back = history_.Pop();
  back.Apply(*board_);
  shown_ = BoardState::Read(*board_);
  for (int c = 0; c < shown_.columns; ++c) {
    if (before.digits[static_cast<size_t>(c)] != shown_.digits[static_cast<size_t>(c)]) {
      PlaySound(services(), {SoundCue::BeadLanded, c, kUndoClick});
    }
  }
}

void SorobanFeel::Listen(float dt) {
  const int columns = std::min(board_->ColumnCount(), BoardState::kMaxColumns);
  for (int c = 0; c < columns; ++c) {
    if (const auto strength = landings_.Step(c, board_->Column(c), dt)) {
      PlaySound(services(), {SoundCue::BeadLanded, c, *strength});
    }
  }
}

bool SorobanFeel::AnyDrag() const {
  for (int c = 0; c < board_->ColumnCount(); ++c) {
    if (board_->Column(c).InDrag()) return true;
  }
  return false;
}

}  // namespace zorvella
