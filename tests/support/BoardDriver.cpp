/*
 * Turns requests such as "show 123" into finger events on the headless host and reads the board
 * back. A value is split into digits, each digit into at most two bead drags, and each drag into a
 * press, small moves and a lift, with a frame stepped after every event. The position of each
 * finger is kept between those calls, so a finger must be pressed before it is moved or lifted.
 */
#include "BoardDriver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "abacus/Soroban.h"
#include "abacus/SorobanDama5.h"
#include "abacus/SorobanParts.h"
#include "abacus/sorobanDama1.h"
#include "hosts/headless/HeadlessHost.h"

namespace zorvella {
namespace {

// A finger moves at most this far between two frames: slow enough that it passes over every
// bead on its way, as a real one does.
constexpr float kMoveStep = 8.0f;

}  // namespace

BoardDriver::BoardDriver(HeadlessHost& host) : host_(host) {}

SceneObject& BoardDriver::boardObject() const { return host_.Object("Soroban"); }

Soroban& BoardDriver::board() const {
  auto* soroban = boardObject().GetComponent<Soroban>();
  if (!soroban) throw std::logic_error("the object Soroban carries no board");
  return *soroban;
}

int BoardDriver::ColumnCount() const { return board().ColumnCount(); }
SorobanParts& BoardDriver::Column(int column) const { return board().Column(column); }
sorobanDama1& BoardDriver::OneBead(int column, int index) const {
  return Column(column).OneBead(index);
}
SorobanDama5& BoardDriver::FiveBead(int column) const { return Column(column).FiveBead(); }

float BoardDriver::OneBeadHeight(int column, int index) const {
  return OneBead(column, index).transform().localPosition().y;
}
float BoardDriver::FiveBeadHeight(int column) const {
  return FiveBead(column).transform().localPosition().y;
}
Vector2 BoardDriver::OneBeadPoint(int column, int index) const {
  return OneBead(column, index).transform().position().xy();
}
Vector2 BoardDriver::FiveBeadPoint(int column) const {
  return FiveBead(column).transform().position().xy();
}

// The bead's limits are in its column's local space while a finger moves in world space, so the
// range is multiplied by the column's world scale.
float BoardDriver::OneBeadTravel(int column, int index) const {
  const sorobanDama1& bead = OneBead(column, index);
  return (bead.MAX_LOCAL_Y - bead.MIN_LOCAL_Y) * Column(column).transform().lossyScale().y;
}
float BoardDriver::FiveBeadTravel(int column) const {
  const Transform* frame = FiveBead(column).transform().parent();
  // A bead without a parent has local and world units alike, hence the scale of 1.
  const float scale = frame ? frame->lossyScale().y : 1.0f;
  return (SorobanDama5::MAX_LOCAL_Y - SorobanDama5::MIN_LOCAL_Y) * scale;
}

void BoardDriver::Press(int finger, Vector2 at) {
  fingers_.at(finger) = at;
  host_.TouchDown(finger, at);
  host_.Step();
}

void BoardDriver::MoveBy(int finger, float dy) {
  Vector2& at = fingers_.at(finger);
  // Rounding up keeps each step within the limit: 20 units take 3 steps of about 6.7. A distance
  // of 0 still sends one move and steps one frame.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(dy) / kMoveStep)));
  const Vector2 start = at;
  for (int i = 1; i <= steps; ++i) {
    // Worked out from the start rather than from the last step, so rounding does not build up
    // along the way.
    at = {start.x, start.y + dy * static_cast<float>(i) / static_cast<float>(steps)};
    host_.TouchMove(finger, at);
    host_.Step();
  }
}

void BoardDriver::Lift(int finger) {
  host_.TouchUp(finger, fingers_.at(finger));
  host_.Step();
}

Vector2 BoardDriver::FingerAt(int finger) const { return fingers_.at(finger); }

void BoardDriver::Drag(Vector2 from, float dy, int finger) {
  Press(finger, from);
  MoveBy(finger, dy);
  Lift(finger);
}

void BoardDriver::DragOneBead(int column, int index, float dy, int finger) {
  Drag(OneBeadPoint(column, index), dy, finger);
}

void BoardDriver::DragFiveBead(int column, float dy, int finger) {
  Drag(FiveBeadPoint(column), dy, finger);
}

void BoardDriver::SetColumn(int column, int digit) {
  if (digit < 0 || digit > 9) throw std::out_of_range("a column shows 0 to 9");
  const int current = Column(column).GetValue();
  // The five bead moves only when the digit crosses 5, as from 3 to 7; from 6 to 8 it stays. Down,
  // a negative distance, counts it.
  if ((digit >= 5) != (current >= 5)) {
    DragFiveBead(column, digit >= 5 ? -FiveBeadTravel(column) : FiveBeadTravel(column));
  }
  const int ones = digit % 5;
  const int currentOnes = current % 5;
  if (ones > currentOnes) {
    // Only the lowest bead needed is dragged up, and it has to push the ones above it: going from
    // 1 to 3 drags bead 2, which takes bead 1 along. Going down from 4 to 1 drags bead 1, which
    // takes beads 2 and 3.
    DragOneBead(column, ones - 1, OneBeadTravel(column, ones - 1));
  } else if (ones < currentOnes) {
    DragOneBead(column, ones, -OneBeadTravel(column, ones));
  }
  // The drags rely on beads pushing each other, so the result is read back; a wrong reading throws
  // here instead of misleading the calling test.
  if (Column(column).GetValue() != digit) {
    throw std::runtime_error("column " + std::to_string(column) + " reads " +
                             std::to_string(Column(column).GetValue()) + " after setting " +
                             std::to_string(digit));
  }
}

void BoardDriver::SetValue(int32_t value) {
  if (value < 0) throw std::out_of_range("the board shows no negative value");
  // Column 0 is the units: 123 sets 3, 2 and 1 from there on, and the remaining columns are set to
  // 0, which clears old digits.
  for (int column = 0; column < ColumnCount(); ++column) {
    SetColumn(column, value % 10);
    value /= 10;
  }
  // Found out only after the columns were set: on three columns, 1234 leaves 234 showing when this
  // throws.
  if (value != 0) throw std::out_of_range("the value has more digits than the board");
}

int32_t BoardDriver::Value() const { return board().GetValue(); }

}  // namespace zorvella
