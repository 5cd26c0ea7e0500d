#pragma once

#include <array>
#include <cstdint>

#include "platform/Math.h"

namespace zorvella {

class AutomationHost;
class SceneObject;
class Soroban;
class SorobanDama5;
class SorobanParts;
class sorobanDama1;

// Works the abacus of a running application the way a user does: fingers down on beads, moved
// and lifted through the host's normal input path, one frame stepped after each event. Bead
// positions come from the beads' world transforms, so a board that is scaled or moved is
// worked just the same. Distances are in reference units on the screen (positive is up);
// column 0 is the units column. The board is the first object named "Soroban", looked up on
// every call, so a restarted application is worked without a new hand.
class SorobanHand {
 public:
  explicit SorobanHand(AutomationHost& host);

  // Throws std::out_of_range when the scene has no board.
  Soroban& board() const;
  SceneObject& boardObject() const;
  int ColumnCount() const;
  SorobanParts& Column(int column) const;
  sorobanDama1& OneBead(int column, int index) const;
  SorobanDama5& FiveBead(int column) const;

  // Local heights, in the bead's parent space, as the bead behaviours see them.
  float OneBeadHeight(int column, int index) const;
  float FiveBeadHeight(int column) const;
  // Where a bead's centre is on the screen now.
  Vector2 OneBeadPoint(int column, int index) const;
  Vector2 FiveBeadPoint(int column) const;
  // How far, on the screen, a one-bead or the five-bead travels between rest and counted.
  float OneBeadTravel(int column, int index) const;
  float FiveBeadTravel(int column) const;
  // The column's box on the screen: its rod between the frame's rails, beads at rest included.
  Rect RodBox(int column) const;

  // A whole drag: down on the bead, moved by `dy` in steps, lifted.
  void DragOneBead(int column, int index, float dy, int finger = 0);
  void DragFiveBead(int column, float dy, int finger = 0);

  // The parts of a drag, for a finger held down meanwhile. Each steps one frame.
  void Press(int finger, Vector2 at);
  // Moves by `dy` in steps of at most a few units, a frame after each.
  void MoveBy(int finger, float dy);
  void Lift(int finger);
  Vector2 FingerAt(int finger) const;

  // Sets one column, or the whole board, by dragging beads. Throws std::out_of_range for a
  // digit or value the board cannot show (before any bead moves), std::runtime_error when a
  // column reads otherwise after its drags (something covers the board, say).
  void SetColumn(int column, int digit);
  void SetValue(int32_t value);
  int32_t Value() const;

 private:
  void Drag(Vector2 from, float dy, int finger);

  AutomationHost& host_;
  std::array<Vector2, 10> fingers_{};
};

}  // namespace zorvella
