#pragma once

#include <array>
#include <cstdint>

namespace zorvella {

class Soroban;

// The digits a board shows, column by column (0 the units), without the beads: what an undo
// puts back. Fixed in size, so keeping twenty of them allocates nothing.
struct BoardState {
  static constexpr int kMaxColumns = 16;

  std::array<int8_t, kMaxColumns> digits{};
  int columns = 0;

  // The board's columns beyond kMaxColumns are not kept.
  static BoardState Read(const Soroban& board);
  // Sets every kept column's beads to its digit.
  void Apply(Soroban& board) const;
  bool IsClear() const;

  bool operator==(const BoardState&) const = default;
};

// The last board states before each move, newest on top; the oldest goes when a 21st comes.
class UndoHistory {
 public:
  static constexpr int kCapacity = 20;

  void Push(const BoardState& state);
  // The newest state, removed; call only when not empty.
  BoardState Pop();
  void Clear() { count_ = 0; }
  bool empty() const { return count_ == 0; }
  int size() const { return count_; }

 private:
  std::array<BoardState, kCapacity> ring_{};
  int newest_ = -1;
  int count_ = 0;
};

}  // namespace zorvella
