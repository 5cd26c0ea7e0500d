#pragma once

#include <array>
#include <cstdint>

#include "coach/BoardDigits.h"
#include "coach/MoveList.h"

namespace zorvella::coach {

// What entering one digit of a row takes, named as a soroban class says it aloud.
enum class StepKind : uint8_t {
  Put,      // the beads themselves, in
  Take,     // the beads themselves, out
  FiveIn,   // adding with the 5's friend: the five-bead in, then the friend out
  FiveOut,  // subtracting with the 5's friend: the friend in, then the five-bead out
  TenIn,    // adding with the 10's friend: the friend out, then 1 in on the next rod
  TenOut,   // subtracting with the 10's friend: 1 out on the next rod, then the friend in
};

// The part of its digit step a move makes, so the coach can say the move that is lit.
enum class MovePart : uint8_t {
  Digit,         // the digit's own beads, or its 5's friend pair, on its own rod
  FriendByFive,  // the 10's friend taken away or added back with the 5's friend
  Carry,         // the 1 carried into, or borrowed from, a rod above, directly
  CarryByFive,   // that 1 put onto a 4 or taken from a 5, with the 5's friend
  PassNine,      // a 9 cleared on the way up, the 1 going on to the rod after
  PassZero,      // a 0 filled with 9 on the way, the 1 borrowed from the rod after
};

// What a move does inside its step: the part, and for work above the step's rod how many rods
// up the rod it names stands (1: the next rod).
struct MoveRole {
  MovePart part = MovePart::Digit;
  uint8_t reach = 0;
};

// One digit of a row: its rod, the digit entered there, and its moves in the row's plan.
struct CoachStep {
  StepKind kind = StepKind::Put;
  int rod = 0;
  int digit = 0;      // 1 to 9
  int firstMove = 0;  // index in RowPlan::moves
  int moveCount = 0;

  // The friend the step names: 5 - digit for the 5's friend, 10 - digit for the 10's.
  int Friend() const;
};

// The moves that enter one row onto a board, in the taught order, highest digit first.
struct RowPlan {
  MoveList moves;
  std::array<CoachStep, BoardDigits::kRods> steps{};
  int stepCount = 0;
  // swapsWithNext[i]: moves i and i + 1 work one rod as one step, and the learner may make them
  // in either order (the five-bead and one-beads of a digit, or a 5's friend pair).
  std::array<bool, MoveList::kCapacity> swapsWithNext{};
  std::array<MoveRole, MoveList::kCapacity> roles{};
  // For each digit of the row (0 the ones), the digit operations of the row's Number as the
  // plan used them.
  std::array<int32_t, BoardDigits::kRods> digitOperations{};
  int32_t total = 0;

  // The step that move `move` belongs to.
  const CoachStep& StepOf(int move) const;
};

class MovePlanner {
 public:
  // Plans entering the signed row `row` onto a board that shows `board` (the first row of a
  // problem is set on an empty board, which is adding it to 0). Returns false when the total
  // would be below 0 or above the 32-bit range.
  static bool PlanRow(int32_t board, int32_t row, RowPlan& plan);

  // The bead groups that stand differently on the two values, highest rod first and the
  // five-bead before the one-beads: making them turns `from` into `to`. This is how a move off
  // the path is undone, bead for bead.
  static void PlanDifference(int32_t from, int32_t to, MoveList& moves);
  // How many bead groups stand differently on the two values.
  static int Distance(int32_t a, int32_t b);
};

}  // namespace zorvella::coach
