#include "guidance/TryItCoach.h"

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
}

void TryItCoach::Leave() {
  if (lighting_ && cue_ != nullptr) cue_->Clear();
  lighting_ = false;
  up_ = false;
}

void TryItCoach::Update(float dt) {
  if (soroban_ == nullptr || cue_ == nullptr) return;
  // A page is up when it shows more than half faded in.
  if (FadeGroup::AlphaAt(gameObject()) <= 0.5f) {
    if (up_) Leave();
    return;
  }
  if (!up_) {
    up_ = true;
    still_ = 0.0f;
    last_ = -1;
    if (!path_.Lay(Rows)) return;
  }
  if (!path_.laid()) return;
  const int32_t value = soroban_->GetValue();
  if (value != last_) {
    last_ = value;
    still_ = 0.0f;
    const CoachCue& cue = path_.Follow(value);
    if (cue.kind == CoachCue::Kind::Undo) lighting_ = true;
    if (lighting_) ShowCueOnBoard(*cue_, cue);
    return;
  }
  still_ += dt;
  if (!lighting_ && still_ >= kPatienceSeconds && path_.cue().kind == CoachCue::Kind::Move) {
    lighting_ = true;
    ShowCueOnBoard(*cue_, path_.cue());
  }
}

}  // namespace zorvella
