#include "coach/MovePlanner.h"

#include <cstdint>

#include "problems/Number.h"

namespace zorvella::coach {
namespace {

using LessonProblem::Number;

// What a digit's work on one rod came to, so its digit operations can be named.
struct Outcome {
  bool crossed = false;      // carried into, or borrowed from, the next rod
  bool five = false;         // the rod's own work needed the 5's friend (no carry or borrow)
  bool friendFive = false;   // taking away or adding back the 10's friend needed the 5's friend
  bool nextCrossed = false;  // the next rod's 1 carried or borrowed further (through a 9 or 0)
  bool nextFive = false;     // the next rod's 1 needed its 5's friend (onto a 4, from a 5)
};

class RowBuilder {
 public:
  RowBuilder(int32_t board, bool adding, RowPlan& plan)
      : board_(BoardDigits::Of(board)), plan_(plan), adding_(adding) {}

  bool ok() const { return ok_; }

  // Adds `n` (1 to 9) on `rod`, carrying into the rods above as needed; `reach` is how far
  // above the step's own rod `rod` stands.
  Outcome Add(int rod, int n, int reach = 0) {
    Outcome outcome;
    const int start = plan_.moves.size();
    if (board_.digit(rod) + n <= 9) {
      outcome.five = PutOnRod(rod, n);
      MarkLanding(start, reach, outcome.five);
      return outcome;
    }
    outcome.crossed = true;
    outcome.friendFive = TakeOnRod(rod, 10 - n);
    MarkCrossing(start, reach, outcome.friendFive, MovePart::PassNine);
    const Outcome next = rod + 1 < BoardDigits::kRods ? Add(rod + 1, 1, reach + 1) : Fail();
    outcome.nextCrossed = next.crossed;
    outcome.nextFive = next.five;
    return outcome;
  }

  // Takes `n` (1 to 9) from `rod`, borrowing from the rods above as needed.
  Outcome Subtract(int rod, int n, int reach = 0) {
    Outcome outcome;
    if (board_.digit(rod) >= n) {
      const int start = plan_.moves.size();
      outcome.five = TakeOnRod(rod, n);
      MarkLanding(start, reach, outcome.five);
      return outcome;
    }
    outcome.crossed = true;
    const Outcome next = rod + 1 < BoardDigits::kRods ? Subtract(rod + 1, 1, reach + 1) : Fail();
    outcome.nextCrossed = next.crossed;
    outcome.nextFive = next.five;
    const int start = plan_.moves.size();
    outcome.friendFive = PutOnRod(rod, 10 - n);
    MarkCrossing(start, reach, outcome.friendFive, MovePart::PassZero);
    return outcome;
  }

 private:
  // Puts `n` on a rod that stays at 9 or below; true when it took the 5's friend.
  bool PutOnRod(int rod, int n) {
    const int high = n >= 5 ? 5 : 0;
    const int low = n - high;
    if (high == 0 && board_.ones(rod) + low > 4) {
      Pair({rod, 5}, {rod, -(5 - n)});  // the five-bead in, then the friend out
      return true;
    }
    Direct(rod, +1, high, low);
    return false;
  }

  // Takes `n` from a rod that shows at least n; true when it took the 5's friend.
  bool TakeOnRod(int rod, int n) {
    const int high = n >= 5 ? 5 : 0;
    const int low = n - high;
    if (high == 0 && board_.ones(rod) < low) {
      Pair({rod, 5 - n}, {rod, -5});  // the friend in, then the five-bead out
      return true;
    }
    Direct(rod, -1, high, low);
    return false;
  }

  // The five-bead, then the one-beads, in (sign +1) or out (sign -1).
  void Direct(int rod, int sign, int high, int low) {
    if (high != 0 && low != 0) {
      Pair({rod, sign * high}, {rod, sign * low});
    } else if (high != 0 || low != 0) {
      Push({rod, sign * (high + low)});
    }
  }

  void Pair(const BeadMove& first, const BeadMove& second) {
    Push(first);
    if (ok_) plan_.swapsWithNext[static_cast<size_t>(plan_.moves.size() - 1)] = true;
    Push(second);
  }

  void Push(const BeadMove& move) {
    if (!ok_ || !board_.CanMove(move) || !plan_.moves.push_back(move)) {
      ok_ = false;
      return;
    }
    board_.Move(move);
  }

  // The moves from `start` on put the digit, or the carried 1, on a rod that takes it. A plain
  // 1 two or more rods up ends the 9 or 0 passed just below it, and is said with it.
  void MarkLanding(int start, int reach, bool five) {
    if (reach == 0) return Mark(start, {MovePart::Digit, 0});
    if (five) return Mark(start, {MovePart::CarryByFive, static_cast<uint8_t>(reach)});
    if (reach == 1) return Mark(start, {MovePart::Carry, 1});
    const MovePart passed = adding_ ? MovePart::PassNine : MovePart::PassZero;
    Mark(start, {passed, static_cast<uint8_t>(reach - 1)});
  }

  // The moves from `start` on work the rod a carry or borrow crosses: the 10's friend on the
  // step's own rod, or the 9 or 0 passed above it.
  void MarkCrossing(int start, int reach, bool friendFive, MovePart passed) {
    if (reach > 0) return Mark(start, {passed, static_cast<uint8_t>(reach)});
    Mark(start, {friendFive ? MovePart::FriendByFive : MovePart::Digit, 0});
  }

  void Mark(int start, MoveRole role) {
    for (int m = start; m < plan_.moves.size(); ++m) plan_.roles[static_cast<size_t>(m)] = role;
  }

  Outcome Fail() {
    ok_ = false;
    return {};
  }

  BoardDigits board_;
  RowPlan& plan_;
  bool adding_;
  bool ok_ = true;
};

int32_t OperationsOf(const Outcome& outcome, bool adding) {
  if (adding) {
    if (!outcome.crossed) return outcome.five ? Number::UPSHIFT_TO_5 : Number::NOSHIFT;
    return Number::UPSHIFT_TO_10 | (outcome.nextCrossed ? Number::UPSHIFT_TO_OVER_10 : 0) |
           (outcome.nextFive ? Number::UPSHIFT_TO_10_WITH_5 : 0) |
           (outcome.friendFive ? Number::DOWNSHIFT_FROM_5 : 0);
  }
  if (!outcome.crossed) return outcome.five ? Number::DOWNSHIFT_FROM_5 : Number::NOSHIFT;
  return Number::DOWNSHIFT_FROM_10 | (outcome.nextCrossed ? Number::DOWNSHIFT_FROM_OVER_10 : 0) |
         (outcome.nextFive ? Number::DOWNSHIFT_FROM_10_WITH_5 : 0) |
         (outcome.friendFive ? Number::UPSHIFT_TO_5 : 0);
}

StepKind KindOf(const Outcome& outcome, bool adding) {
  if (outcome.crossed) return adding ? StepKind::TenIn : StepKind::TenOut;
  if (outcome.five) return adding ? StepKind::FiveIn : StepKind::FiveOut;
  return adding ? StepKind::Put : StepKind::Take;
}

}  // namespace

int CoachStep::Friend() const {
  switch (kind) {
    case StepKind::FiveIn:
    case StepKind::FiveOut:
      return 5 - digit;
    case StepKind::TenIn:
    case StepKind::TenOut:
      return 10 - digit;
    case StepKind::Put:
    case StepKind::Take:
      break;
  }
  return 0;
}

const CoachStep& RowPlan::StepOf(int move) const {
  for (int s = stepCount - 1; s > 0; --s) {
    if (move >= steps[static_cast<size_t>(s)].firstMove) return steps[static_cast<size_t>(s)];
  }
  return steps[0];
}

bool MovePlanner::PlanRow(int32_t board, int32_t row, RowPlan& plan) {
  plan = RowPlan{};
  const int64_t total = int64_t{board} + row;
  if (board < 0 || total < 0 || total > INT32_MAX) return false;
  plan.total = static_cast<int32_t>(total);
  const bool adding = row > 0;
  int32_t magnitude = adding ? row : -row;
  std::array<int, BoardDigits::kRods> digits{};
  int count = 0;
  for (; magnitude > 0; magnitude /= 10) digits[static_cast<size_t>(count++)] = magnitude % 10;

  RowBuilder builder(board, adding, plan);
  for (int p = count - 1; p >= 0; --p) {
    const int digit = digits[static_cast<size_t>(p)];
    if (digit == 0) continue;
    CoachStep& step = plan.steps[static_cast<size_t>(plan.stepCount++)];
    step.rod = p;
    step.digit = digit;
    step.firstMove = plan.moves.size();
    const Outcome outcome = adding ? builder.Add(p, digit) : builder.Subtract(p, digit);
    step.kind = KindOf(outcome, adding);
    step.moveCount = plan.moves.size() - step.firstMove;
    plan.digitOperations[static_cast<size_t>(p)] = OperationsOf(outcome, adding);
  }
  return builder.ok();
}

void MovePlanner::PlanDifference(int32_t from, int32_t to, MoveList& moves) {
  moves.clear();
  const BoardDigits a = BoardDigits::Of(from);
  const BoardDigits b = BoardDigits::Of(to);
  for (int rod = BoardDigits::kRods - 1; rod >= 0; --rod) {
    if (a.five(rod) != b.five(rod)) moves.push_back({rod, b.five(rod) ? 5 : -5});
    if (a.ones(rod) != b.ones(rod)) moves.push_back({rod, b.ones(rod) - a.ones(rod)});
  }
}

int MovePlanner::Distance(int32_t a, int32_t b) {
  const BoardDigits x = BoardDigits::Of(a);
  const BoardDigits y = BoardDigits::Of(b);
  int groups = 0;
  for (int rod = 0; rod < BoardDigits::kRods; ++rod) {
    groups += (x.five(rod) != y.five(rod)) + (x.ones(rod) != y.ones(rod));
  }
  return groups;
}

}  // namespace zorvella::coach
