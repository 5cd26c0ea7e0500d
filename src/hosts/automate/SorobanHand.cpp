/*
 * Turns wishes such as "this column shows 7" into pointer events and frame steps on the host, then
 * reads the board back to see whether they took. SetValue works column by column through
 * SetColumn, which picks a bead and a distance and hands them to Drag, the sequence of Press,
 * MoveBy and Lift. The last point of each finger is kept in fingers_, so MoveBy and Lift carry on
 * from where Press or an earlier move left it.
 */
#include "hosts/automate/SorobanHand.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "abacus/BoardGeometry.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanDama5.h"
#include "abacus/SorobanParts.h"
#include "abacus/sorobanDama1.h"
#include "hosts/automate/AutomationHost.h"
#include "platform/Scene.h"

namespace zorvella {
namespace {

// A finger moves at most this far between two frames: slow enough that it passes over every
// bead on its way, as a real one does.
constexpr float kMoveStep = 8.0f;

}  // namespace

SorobanHand::SorobanHand(AutomationHost& host) : host_(host) {}

SceneObject& SorobanHand::boardObject() const {
  SceneObject* object = host_.scene().Find("Soroban");
  if (object == nullptr) throw std::out_of_range("the scene has no object named Soroban");
  return *object;
}

Soroban& SorobanHand::board() const {
  auto* soroban = boardObject().GetComponent<Soroban>();
  if (soroban == nullptr) throw std::out_of_range("the object Soroban carries no board");
  return *soroban;
}

int SorobanHand::ColumnCount() const { return board().ColumnCount(); }
SorobanParts& SorobanHand::Column(int column) const { return board().Column(column); }
sorobanDama1& SorobanHand::OneBead(int column, int index) const {
  return Column(column).OneBead(index);
}
SorobanDama5& SorobanHand::FiveBead(int column) const { return Column(column).FiveBead(); }

float SorobanHand::OneBeadHeight(int column, int index) const {
  return OneBead(column, index).transform().localPosition().y;
}
float SorobanHand::FiveBeadHeight(int column) const {
  return FiveBead(column).transform().localPosition().y;
}
Vector2 SorobanHand::OneBeadPoint(int column, int index) const {
  return OneBead(column, index).transform().position().xy();
}
Vector2 SorobanHand::FiveBeadPoint(int column) const {
  return FiveBead(column).transform().position().xy();
}

// Turns the bead's local range into screen units with the column's scale; SetColumn uses the
// result as a drag distance, negated for a move down.
float SorobanHand::OneBeadTravel(int column, int index) const {
  const sorobanDama1& bead = OneBead(column, index);
  return (bead.MAX_LOCAL_Y - bead.MIN_LOCAL_Y) * Column(column).transform().lossyScale().y;
}
float SorobanHand::FiveBeadTravel(int column) const {
  const Transform* frame = FiveBead(column).transform().parent();
  // A five-bead without a parent has local units equal to world units, hence the scale of 1.
  const float scale = frame ? frame->lossyScale().y : 1.0f;
  return (SorobanDama5::MAX_LOCAL_Y - SorobanDama5::MIN_LOCAL_Y) * scale;
}

Rect SorobanHand::RodBox(int column) const {
  using namespace BoardGeometry;
  const Transform& frame = Column(column).transform();
  // The absolute value keeps the box's size positive even under a mirrored scale.
  const float scale = std::abs(frame.lossyScale().y);
  const Vector2 origin = frame.position().xy();
  return {{origin.x, origin.y + (kPanelTop + kPanelBottom) * 0.5f * scale},
          Vector2{kColumnPitch - 6.0f, kPanelTop - kPanelBottom} * scale};
}

// The checked at() throws for a finger outside 0 to 9 before any event is queued.
void SorobanHand::Press(int finger, Vector2 at) {
  fingers_.at(finger) = at;
  host_.QueuePointer(finger, PointerAction::Down, at);
  host_.Step(1);
}

void SorobanHand::MoveBy(int finger, float dy) {
  Vector2& at = fingers_.at(finger);
  // A move of 20 units takes ceil(20 / 8) = 3 steps of about 6.7 each; a move of 0 still sends one
  // event and steps one frame.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(dy) / kMoveStep)));
  // Copied because `at` refers to the stored point and changes in the loop. Each step is measured
  // from this start, so rounding does not build up from step to step.
  const Vector2 start = at;
  for (int i = 1; i <= steps; ++i) {
    at = {start.x, start.y + dy * static_cast<float>(i) / static_cast<float>(steps)};
    host_.QueuePointer(finger, PointerAction::Move, at);
    host_.Step(1);
  }
}

// The stored point stays after the lift, so FingerAt still tells where the finger left the board.
void SorobanHand::Lift(int finger) {
  host_.QueuePointer(finger, PointerAction::Up, fingers_.at(finger));
  host_.Step(1);
}

Vector2 SorobanHand::FingerAt(int finger) const { return fingers_.at(finger); }

void SorobanHand::Drag(Vector2 from, float dy, int finger) {
  Press(finger, from);
  MoveBy(finger, dy);
  Lift(finger);
}

void SorobanHand::DragOneBead(int column, int index, float dy, int finger) {
  Drag(OneBeadPoint(column, index), dy, finger);
}

void SorobanHand::DragFiveBead(int column, float dy, int finger) {
  Drag(FiveBeadPoint(column), dy, finger);
}

void SorobanHand::SetColumn(int column, int digit) {
  if (digit < 0 || digit > 9) throw std::out_of_range("a column shows 0 to 9");
  const int current = Column(column).GetValue();
  // The five-bead counts when it is down, so reaching 5 or more drags it by a negative distance.
  // From 3 to 7 it goes down first, then the ones go from 3 to 2.
  if ((digit >= 5) != (current >= 5)) {
    DragFiveBead(column, digit >= 5 ? -FiveBeadTravel(column) : FiveBeadTravel(column));
  }
  const int ones = digit % 5;
  const int currentOnes = current % 5;
  // One drag settles the ones, relying on the moved bead to push the others in its way. From 1 to
  // 4, bead 3 goes up and takes beads 1 and 2 along; from 4 to 1, bead 1 goes down before beads 2
  // and 3.
  if (ones > currentOnes) {
    DragOneBead(column, ones - 1, OneBeadTravel(column, ones - 1));
  } else if (ones < currentOnes) {
    DragOneBead(column, ones, -OneBeadTravel(column, ones));
  }
  if (Column(column).GetValue() != digit) {
    throw std::runtime_error("column " + std::to_string(column) + " reads " +
                             std::to_string(Column(column).GetValue()) + " after setting " +
                             std::to_string(digit));
  }
}

void SorobanHand::SetValue(int32_t value) {
  if (value < 0) throw std::out_of_range("the board shows no negative value");
  const int columns = ColumnCount();
  int32_t rest = value;
  // Drops one digit per column; whatever is left does not fit. With 3 columns, 1234 leaves 1 and
  // is refused, while 999 leaves 0.
  for (int column = 0; column < columns; ++column) rest /= 10;
  if (rest != 0) {
    throw std::out_of_range(std::to_string(value) + " has more digits than the board's " +
                            std::to_string(columns) + " columns");
  }
  // Columns beyond the value's last digit are set to 0, which clears old beads: 42 on 3 columns
  // sets 2, 4, 0. If a column throws, those before it keep their new digits.
  for (int column = 0; column < columns; ++column) {
    SetColumn(column, value % 10);
    value /= 10;
  }
}

int32_t SorobanHand::Value() const { return board().GetValue(); }

}  // namespace zorvella
