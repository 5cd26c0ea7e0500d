#pragma once

#include <array>
#include <cstdint>

#include "platform/Math.h"

namespace zorvella {

class HeadlessHost;
class SceneObject;
class Soroban;
class SorobanDama5;
class SorobanParts;
class sorobanDama1;

// Works the abacus of a running application the way a user does: fingers down on beads, moved
// and lifted through the headless host, one frame stepped after each event. Distances are in
// reference units on the screen; column 0 is the units column.
class BoardDriver {
 public:
  explicit BoardDriver(HeadlessHost& host);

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

  // A whole drag: down on the bead, moved by `dy` (positive is up) in steps, lifted.
  void DragOneBead(int column, int index, float dy, int finger = 0);
  void DragFiveBead(int column, float dy, int finger = 0);

  // The parts of a drag, for tests that hold a finger down meanwhile. Each steps one frame.
  void Press(int finger, Vector2 at);
  // Moves by `dy` in steps of at most a few units, a frame after each.
  void MoveBy(int finger, float dy);
  void Lift(int finger);
  Vector2 FingerAt(int finger) const;

  // Sets one column, or the whole board, by dragging beads as a user would.
  void SetColumn(int column, int digit);
  void SetValue(int32_t value);
  int32_t Value() const;

 private:
  void Drag(Vector2 from, float dy, int finger);

  HeadlessHost& host_;
  std::array<Vector2, 10> fingers_{};
};

}  // namespace zorvella
