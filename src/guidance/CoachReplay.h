#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "coach/ProblemPath.h"
#include "platform/Component.h"

namespace zorvella {

class BoardCue;
class Soroban;
class TextLabel;

// Shows a problem done on the real board: from an empty board, row by row, each planned move
// first lit with its arrow, then made, at a pace a child can follow, with the step's phrase.
// It ends with the answer on the board.
class CoachReplay : public Component {
 public:
  SceneObject* Soroban = nullptr;     // the board, carrying its BoardCue
  SceneObject* PhraseText = nullptr;  // says each step, then the answer

  static constexpr float kLitSeconds = 1.1f;   // a move shown before it is made
  static constexpr float kRestSeconds = 0.5f;  // the board after a move
  static constexpr float kRowSeconds = 0.6f;   // more rest between rows

  // Starts from an empty board; returns false, doing nothing, when the rows cannot be planned.
  bool Play(std::span<const int32_t> rows);
  void Stop();
  bool playing() const { return playing_; }

  void Start() override;
  void Update(float dt) override;

 private:
  void LightNext();
  void MakeMove();
  void Say(const std::string& text);

  zorvella::Soroban* board_ = nullptr;
  BoardCue* cue_ = nullptr;
  coach::ProblemPath path_;
  coach::BoardDigits shown_;  // the board as the moves made so far leave it
  int row_ = 0;
  int move_ = 0;
  bool lit_ = false;  // the current move is lit and waits to be made
  bool playing_ = false;
  float wait_ = 0.0f;
};

}  // namespace zorvella
