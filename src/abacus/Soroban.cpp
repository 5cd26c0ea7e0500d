#include "abacus/Soroban.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "abacus/SorobanParts.h"
#include "platform/SceneObject.h"

namespace zorvella {

zorvella::SorobanParts& Soroban::Column(int index) const {
  if (index < 0 || index >= ColumnCount()) {
    throw std::out_of_range("column index " + std::to_string(index) + " outside the board");
  }
  auto* column =
      SorobanParts[index] ? SorobanParts[index]->GetComponent<zorvella::SorobanParts>() : nullptr;
  if (!column) {
    throw std::logic_error("board column " + std::to_string(index) + " is not a column");
  }
  return *column;
}

int32_t Soroban::GetValue() const {
  // Up to nine columns always fit; a wider board saturates instead of overflowing.
  int64_t sum = 0;
  for (int i = 0; i < ColumnCount(); ++i) {
    const double weighted = Column(i).GetValue() * std::pow(10.0, i);
    sum += static_cast<int64_t>(std::min(weighted, 1e18));
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(sum);
}

void Soroban::ResetSoroban() {
  for (int i = 0; i < ColumnCount(); ++i) Column(i).Reset();
}

}  // namespace zorvella
