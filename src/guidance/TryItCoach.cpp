#include "guidance/TryItCoach.h"

#include <array>

#include "abacus/BeadCue.h"
#include "abacus/Soroban.h"
#include "guidance/CueOnBoard.h"
#include "platform/FadeGroup.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace zorvella {

using coach::CoachCue;

void TryItCoach::Start() {
  if (SceneObject* board = scene().Find("Soroban")) {
    soroban_ = board->GetComponent<Soroban>();
    cue_ = board->GetComponent<BoardCue>();
  }
  int32_t state = 0;
  for (const int32_t row : Rows) states_.push_back(state += row);
}

void TryItCoach::Leave() {
  if (lighting_ && cue_ != nullptr) cue_->Clear();
  lighting_ = false;
  up_ = false;
}

void TryItCoach::LayFrom(int32_t value) {
  const int32_t target = states_[next_];
  // From an empty board the way is setting the value; from any other, entering the difference.
  const std::array<int32_t, 2> rows = {value, target - value};
  if (value == 0) {
    path_.Lay(std::span<const int32_t>(&target, 1));
  } else {
    path_.Lay(rows);
  }
  path_.Follow(value);
}

bool TryItCoach::Read(int32_t value) {
  // A learner who has done the task and moves on is led back to its last value.
  if (next_ == states_.size()) {
    if (value == states_.back()) return false;
    next_ = states_.size() - 1;
  }
  bool advanced = false;
  while (next_ < states_.size() && value == states_[next_]) {
    ++next_;
    advanced = true;
  }
  if (next_ == states_.size()) {
    path_.Clear();
    return false;
  }
  if (!advanced && path_.laid()) {
    // On the way shown: the last row of the path, the one that reaches the next value.
    const CoachCue& cue = path_.Follow(value);
    if (cue.kind == CoachCue::Kind::Move && cue.row == path_.rowCount() - 1) return false;
    LayFrom(value);
    return true;
  }
  LayFrom(value);
  return false;
}

void TryItCoach::Update(float dt) {
  if (soroban_ == nullptr || cue_ == nullptr || states_.empty()) return;
  // A page is up when it shows more than half faded in.
  if (FadeGroup::AlphaAt(gameObject()) <= 0.5f) {
    if (up_) Leave();
    return;
  }
  if (!up_) {
    up_ = true;
    still_ = 0.0f;
    last_ = -1;
    next_ = 0;
    path_.Clear();
  }
  const int32_t value = soroban_->GetValue();
  if (value != last_) {
    const bool arriving = last_ < 0;
    last_ = value;
    still_ = 0.0f;
    if (Read(value) && !arriving) lighting_ = true;
    if (!path_.laid()) {
      // The task is done: nothing left to show.
      if (lighting_) cue_->Clear();
      lighting_ = false;
      return;
    }
    if (lighting_) ShowCueOnBoard(*cue_, path_.cue());
    return;
  }
  still_ += dt;
  if (!lighting_ && still_ >= kPatienceSeconds && path_.laid()) {
    lighting_ = true;
    ShowCueOnBoard(*cue_, path_.cue());
  }
}

}  // namespace zorvella
