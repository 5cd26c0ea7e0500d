#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

// What the accessors of ApplicationData share to keep within bounds: counts that never wrap and
// indexes that must fall inside their lists.

namespace zorvella {

// One more, but never past the largest count: a damaged file may hold any number.
inline int32_t Incremented(int32_t count) {
  return count < std::numeric_limits<int32_t>::max() ? count + 1 : count;
}

// The entry at `index` of `list`; an index outside it is the caller's mistake and throws
// std::out_of_range naming `what`.
template <class T>
T& EntryAt(std::vector<T>& list, int index, const char* what) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    throw std::out_of_range("ApplicationData: " + std::string(what) + " " + std::to_string(index) +
                            " is outside the list of " + std::to_string(list.size()));
  }
  return list[index];
}

}  // namespace zorvella
