#pragma once

#include "coach/BoardFade.h"
#include "platform/Component.h"

namespace zorvella {

// Covers drawn over the board so that it fades from sight while its beads still take the
// learner's finger and count: the covers have no collider and their groups let touches through.
// Each cover carries a FadeGroup that this switches on or off.
class BoardVeil : public Component {
 public:
  // Set in the scene.
  SceneObject* Soroban = nullptr;      // the board, whose place and scale the covers take
  SceneObject* BoardCovers = nullptr;  // the parent of the three board covers
  SceneObject* Faint = nullptr;        // the screen's colour, the board faint under it
  SceneObject* Panel = nullptr;        // the panel's colour inside the frame: only the frame shows
  SceneObject* Whole = nullptr;        // the screen's colour over the whole board
  SceneObject* Readout = nullptr;      // over the value read-out above the board

  // Covers the board as `sight` asks and the read-out when `readoutHidden`. The board covers
  // take the board's place and scale first: the settings may have moved or scaled it.
  void Cover(coach::BoardSight sight, bool readoutHidden) const;
  // Nothing covered.
  void Lift() const { Cover(coach::BoardSight::Full, false); }
};

}  // namespace zorvella
