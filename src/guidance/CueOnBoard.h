#pragma once

#include "abacus/BeadCue.h"
#include "coach/ProblemPath.h"

namespace zorvella {

// Lights what a coach's cue asks of the beads: the next move, or the groups to set back; an
// answer or no cue leaves the beads unlit.
inline void ShowCueOnBoard(BoardCue& board, const coach::CoachCue& cue) {
  switch (cue.kind) {
    case coach::CoachCue::Kind::Move:
      board.Light({cue.moves.begin(), cue.moves.end()}, CueTone::Next);
      break;
    case coach::CoachCue::Kind::Undo:
      board.Light({cue.moves.begin(), cue.moves.end()}, CueTone::Undo);
      break;
    case coach::CoachCue::Kind::Answer:
    case coach::CoachCue::Kind::None:
      board.Clear();
      break;
  }
}

}  // namespace zorvella
