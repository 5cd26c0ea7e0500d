#pragma once

#include <memory>

namespace zorvella {

class BoardVeil;
class Material;
class SceneObject;
class Soroban;
class SorobanFeel;

// What the rest of the scene wires to the board.
struct BoardObjects {
  SceneObject* board = nullptr;  // "Soroban", carrying the Soroban behaviour
  Soroban* soroban = nullptr;
  SceneObject* valueWindow = nullptr;  // "SorobanValue": the read-out's window, with its FadeGroup
  // Colours the frame and the bar; a settings screen recolours the board through it.
  std::shared_ptr<Material> material;
  // "BoardTools": the sweep and the undo, with their buttons beside the read-out.
  SorobanFeel* feel = nullptr;
};

// Builds the abacus in the lower part of the portrait screen under `parent`: "Soroban" with
// its frame, columns "Soroban/Column<i>" (0 the units column, rightmost), each with one-beads
// "Dama1_0".."Dama1_3" (0 nearest the bar) and "Dama5Frame/Dama5", the bar with unit marks,
// and the value read-out "SorobanValue/ValueText" above the board, with "BoardTools/SweepButton"
// left of it and "BoardTools/UndoButton" right of it.
BoardObjects BuildBoard(SceneObject& parent);

// The covers that fade the board from sight, "BoardVeil" under `parent` (a window drawn after
// the board): "BoardCovers/Faint", "BoardCovers/Panel" and "BoardCovers/Whole" over the board
// `board`, and "Readout" over the value read-out, each hidden until the veil covers with it.
BoardVeil& BuildBoardVeil(SceneObject& parent, SceneObject& board);

}  // namespace zorvella
