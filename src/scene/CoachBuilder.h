#pragma once

#include "platform/Math.h"

namespace zorvella {

class BeadCoach;
class SceneObject;
struct BoardObjects;

// The board's cue: a BoardCue on "Soroban" and a RodCue on each column, drawn behind its beads.
void BuildBoardCue(const BoardObjects& board);

// A practice window's coach, "Coach", above its panels: a pointer at the answer button
// `answerButton`, and for panels of `rows` the step's phrase on a note in the sheet's free
// left part and a pointer at the next row. A number to set fills its panel, so it has neither.
BeadCoach& BuildCoach(SceneObject& window, SceneObject& board, const Rect& answerButton, bool rows);

}  // namespace zorvella
