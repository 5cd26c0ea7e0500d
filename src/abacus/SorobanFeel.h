#pragma once

#include <array>

#include "abacus/BeadLandings.h"
#include "abacus/BoardState.h"
#include "abacus/ColumnBead.h"
#include "abacus/SweepGesture.h"
#include "platform/Component.h"

namespace zorvella {

class Button;
class Soroban;

// What makes the board feel like the instrument, around the beads' own behaviour: the click of
// each landing bead (one cue per column and frame), the sweep that clears the board (ご破算) with
// its ripple, and the undo of the last moves. It sits on an object after the columns, so it
// sees a bead's release in the frame it happens.
//
//   frame step                          does
//   the board's digits changed          the previous digits go on the undo history
//   the board was reset (an answer)     the history is emptied: no undo reaches a given answer
//   a finger completes a sweep          the history takes the digits, every column is cleared
//                                       at once and its beads slide home left to right
//   a bead landed                       its column's click
class SorobanFeel : public Component {
 public:
  // Between the starts of two columns' slides home, and the length of one slide.
  static constexpr float kRippleStagger = 0.035f;
  static constexpr float kRippleSlide = 0.08f;

  SceneObject* Soroban = nullptr;  // the board
  Button* UndoButton = nullptr;    // optional: usable while there is a move to take back
  Button* SweepButton = nullptr;   // optional: usable while a bead is off its rest

  // Takes back the last move (a sweep's too); nothing while a finger drags a bead.
  void Undo();
  // Clears the board with the ripple, as a sweep along the bar does.
  void Sweep();
  bool CanUndo() const { return !history_.empty(); }
  bool Rippling() const { return rippling_; }
  int HistorySize() const { return history_.size(); }

  void Start() override;
  void Update(float dt) override;

 private:
  void FollowSweeps();
  void StepRipple(float dt);
  void EndRipple();
  void Listen(float dt);
  bool AnyDrag() const;

  zorvella::Soroban* board_ = nullptr;
  SweepGesture gesture_{0.0f};
  BeadLandings landings_;
  UndoHistory history_;
  BoardState shown_;  // the digits at the last step
  unsigned resets_ = 0;
  bool rippling_ = false;
  float rippleTime_ = 0.0f;
  // Each column's bead heights at the sweep (four one-beads, then the five-bead).
  std::array<std::array<float, ColumnBead::kPerColumn>, BoardState::kMaxColumns> rippleFrom_{};
  std::array<bool, BoardState::kMaxColumns> rippleHome_{};  // sent home early by a finger
};

}  // namespace zorvella
