/*
 * Reads, marks and clears the board through its columns. Column is the checked way to a rod's
 * behaviour, and both the value and the reset go through it. SetUnitPoint stores the rod that
 * ValueAtUnitRod later reads from; until it runs, that is rod 0.
 */
#include "abacus/Soroban.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "abacus/BeadCue.h"
#include "abacus/BoardGeometry.h"
#include "abacus/SorobanParts.h"
#include "platform/SceneObject.h"
#include "platform/ShapeRenderer.h"

namespace zorvella {

zorvella::SorobanParts& Soroban::Column(int index) const {
  if (index < 0 || index >= ColumnCount()) {
    throw std::out_of_range("column index " + std::to_string(index) + " outside the board");
  }
  // The list is public and can change length between calls, so the cache is matched to it before
  // being indexed.
  if (columns_.size() != SorobanParts.size()) columns_.resize(SorobanParts.size());
  auto* column = columns_[static_cast<size_t>(index)].Get(SorobanParts[static_cast<size_t>(index)]);
  if (!column) {
    throw std::logic_error("board column " + std::to_string(index) + " is not a column");
  }
  return *column;
}

int32_t Soroban::GetValue() const {
  // Up to nine columns always fit; a wider board saturates instead of overflowing.
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  int64_t sum = 0;
  int64_t weight = 1;  // 10 to the power i, held once it passes what a value can show
  for (int i = 0; i < ColumnCount(); ++i) {
    const int32_t digit = Column(i).GetValue();
    // Empty far rods never saturate the value. On column 9 a 1 still fits, while a 3 makes
    // 3,000,000,000 and is capped.
    if (digit != 0) {
      if (weight > kMax) return static_cast<int32_t>(kMax);
      sum += digit * weight;
      if (sum > kMax) return static_cast<int32_t>(kMax);
    }
    if (weight <= kMax) weight *= 10;
  }
  return static_cast<int32_t>(sum);
}

void Soroban::SetUnitPoint(int rod) {
  // Rod 0 is accepted even when the board has no columns.
  if (rod < kNoUnitPoint || (rod > 0 && rod >= ColumnCount())) {
    throw std::out_of_range("unit point " + std::to_string(rod) + " outside the board");
  }
  const bool chosen = rod != kNoUnitPoint;
  unitRod_ = chosen ? rod : 0;
  for (size_t i = 0; i < UnitMarks.size(); ++i) {
    if (UnitMarks[i] == nullptr) continue;
    const int index = static_cast<int>(i);
    // Unit rod 4 lights rods 1, 4, 7 and 10, so dots fall on both sides of it.
    UnitMarks[i]->SetActive(index % 3 == unitRod_ % 3);
    if (auto* dot = UnitMarks[i]->GetComponent<ShapeRenderer>()) {
      const bool point = chosen && index == unitRod_;
      const float size = point ? BoardGeometry::kUnitPointMarkSize : BoardGeometry::kUnitMarkSize;
      dot->size = {size, size};
      dot->color = point ? BeadCueStyle::kArrow : BoardGeometry::kUnitMarkColor;
    }
  }
}

int32_t Soroban::ValueAtUnitRod() const {
  int32_t value = GetValue();
  // Each division drops the rightmost digit: 12345 at rod 2 reads 123.
  for (int i = 0; i < unitRod_; ++i) value /= 10;
  return value;
}

void Soroban::ResetSoroban() {
  // Counted even if the board is already clear; SorobanFeel compares this count to empty its undo
  // history.
  ++resets_;
  for (int i = 0; i < ColumnCount(); ++i) Column(i).Reset();
}

}  // namespace zorvella
