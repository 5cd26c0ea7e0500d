#pragma once

#include "platform/Math.h"

namespace zorvella {

class BeadCoach;
class SceneObject;
struct BoardObjects;

// The board's cue: a BoardCue on "Soroban" and a RodCue on each column, drawn behind its beads.
void BuildBoardCue(const BoardObjects& board);

// A practice window's coach, "Coach", above its panels: the step's phrase on a note in the
// sheet's free left part, a pointer at the rows and one at the answer button `answerButton`.
BeadCoach& BuildCoach(SceneObject& window, SceneObject& board, const Rect& answerButton);

}  // namespace zorvella
