#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "coach/ProblemPath.h"
#include "coach/ProductPlan.h"
#include "platform/Component.h"

namespace zorvella {

class BoardCue;
class Soroban;
class TextLabel;

// Shows a problem done on the real board: from an empty board, row by row, each planned move
// first lit with its arrow, then made, at a pace a child can follow, with the step's phrase.
// It ends with the answer on the board. A learner may pause it, and step it on by hand one
// light or one move at a time.
class CoachReplay : public Component {
 public:
  SceneObject* Soroban = nullptr;     // the board, carrying its BoardCue
  SceneObject* PhraseText = nullptr;  // says each step, then the answer

  static constexpr float kLitSeconds = 1.1f;   // a move shown before it is made
  static constexpr float kRestSeconds = 0.5f;  // the board after a move
  static constexpr float kRowSeconds = 0.6f;   // more rest between rows

  // Whether the rows can be shown: they plan, and no point of the way needs more rods than the
  // board has. Lays a path of its own, so it is for a click, not for every frame.
  bool CanPlay(std::span<const int32_t> rows) const;
  bool CanPlay(const coach::ProductPlan& product) const;
  // Starts from an empty board; returns false, doing nothing, when the rows cannot be shown.
  // The rows of a multiplication or a division come with its `product` plan, whose steps the
  // phrases name and whose unit point reads the answer.
  bool Play(std::span<const int32_t> rows, const coach::ProductPlan* product = nullptr);
  // A multiplication or a division from its plan alone: the rows are the plan's.
  bool Play(const coach::ProductPlan& product);
  void Stop();
  bool playing() const { return playing_; }
  // While playing: holds it where it is, or lets it run on.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  // While playing: pauses, and lights the next move or makes the lit one at once.
  void StepOn();
  // The row whose moves are shown (0 the first).
  int row() const { return row_; }

  void Start() override;
  void Update(float dt) override;

 private:
  void Advance();
  void LightNext();
  void MakeMove();
  void Say(const std::string& text);

  zorvella::Soroban* board_ = nullptr;
  BoardCue* cue_ = nullptr;
  coach::ProblemPath path_;
  coach::ProductPlan product_;
  bool isProduct_ = false;
  coach::BoardDigits shown_;  // the board as the moves made so far leave it
  int row_ = 0;
  int move_ = 0;
  bool lit_ = false;  // the current move is lit and waits to be made
  bool playing_ = false;
  bool paused_ = false;
  float wait_ = 0.0f;
};

}  // namespace zorvella
