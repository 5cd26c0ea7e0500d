#pragma once

#include <array>
#include <cstddef>

#include "abacus/BeadMove.h"

namespace zorvella::coach {

// A short list of moves of fixed capacity, so planning and following a board never allocate.
class MoveList {
 public:
  // A row of nine digits whose every digit carries through the rods above stays well below.
  static constexpr int kCapacity = 64;

  void clear() { size_ = 0; }
  // Returns false, keeping the list, when it is full.
  bool push_back(const BeadMove& move) {
    if (size_ == kCapacity) return false;
    items_[static_cast<size_t>(size_++)] = move;
    return true;
  }
  int size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const BeadMove& operator[](int i) const { return items_[static_cast<size_t>(i)]; }
  const BeadMove* begin() const { return items_.data(); }
  const BeadMove* end() const { return items_.data() + size_; }

 private:
  std::array<BeadMove, kCapacity> items_{};
  int size_ = 0;
};

}  // namespace zorvella::coach
