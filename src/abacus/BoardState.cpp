/*
 * Copies a board's digits out and back, and keeps such copies in a fixed ring for undo, newest
 * first out.
 */
#include "abacus/BoardState.h"

#include <algorithm>
#include <stdexcept>

#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"

namespace zorvella {

BoardState BoardState::Read(const Soroban& board) {
  BoardState state;
  state.columns = std::min(board.ColumnCount(), kMaxColumns);
  for (int i = 0; i < state.columns; ++i) {
    state.digits[static_cast<size_t>(i)] = static_cast<int8_t>(board.Column(i).GetValue());
  }
  return state;
}

void BoardState::Apply(Soroban& board) const {
  // Columns beyond the shorter of the two keep the digits they show.
  const int count = std::min(columns, board.ColumnCount());
  for (int i = 0; i < count; ++i) board.Column(i).ShowDigit(digits[static_cast<size_t>(i)]);
}

bool BoardState::IsClear() const {
  return std::all_of(digits.begin(), digits.begin() + columns, [](int8_t d) { return d == 0; });
}

void UndoHistory::Push(const BoardState& state) {
  // Once the ring is full, this slot holds the oldest state, which is overwritten while count_
  // stays at kCapacity.
  newest_ = (newest_ + 1) % kCapacity;
  ring_[static_cast<size_t>(newest_)] = state;
  count_ = std::min(count_ + 1, kCapacity);
}

BoardState UndoHistory::Pop() {
  if (count_ == 0) throw std::logic_error("nothing to undo");
  const BoardState state = ring_[static_cast<size_t>(newest_)];
  // Adding kCapacity before the modulo keeps the index from going negative when stepping back from
  // slot 0.
  newest_ = (newest_ + kCapacity - 1) % kCapacity;
  --count_;
  return state;
}

}  // namespace zorvella
