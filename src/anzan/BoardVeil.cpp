/*
 * Hides the board, in part or wholly, by setting the opacity of covers laid over it. Cover shows
 * at most one of the three sight covers, none for Full, and switches the read-out's cover
 * separately.
 */
#include "anzan/BoardVeil.h"

#include <stdexcept>

#include "platform/FadeGroup.h"
#include "platform/SceneObject.h"

namespace zorvella {
namespace {

void Show(SceneObject* cover, bool shown) {
  if (cover == nullptr) throw std::invalid_argument("BoardVeil: a cover is not set");
  FadeGroup* group = cover->GetComponent<FadeGroup>();
  if (group == nullptr) throw std::invalid_argument("BoardVeil: a cover has no FadeGroup");
  // The cover stays in the scene and only its alpha changes. It never blocks input, even when
  // opaque.
  group->alpha = shown ? 1.0f : 0.0f;
  group->blocksInput = false;
}

}  // namespace

void BoardVeil::Cover(coach::BoardSight sight, bool readoutHidden) const {
  using coach::BoardSight;
  if (Soroban == nullptr || BoardCovers == nullptr) {
    throw std::invalid_argument("BoardVeil: the board or its covers are not set");
  }
  // Copied on each call so that the covers follow a board that was moved or scaled.
  BoardCovers->transform().SetLocalPosition(Soroban->transform().localPosition());
  BoardCovers->transform().SetLocalScale(Soroban->transform().localScale());
  Show(Faint, sight == BoardSight::Faint);
  Show(Panel, sight == BoardSight::FrameOnly);
  Show(Whole, sight == BoardSight::Gone);
  Show(Readout, readoutHidden);
}

}  // namespace zorvella
