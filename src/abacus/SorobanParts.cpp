/*
 * Translates between a column's five beads and its digit. Beads are reached through OneBead and
 * FiveBead, which look the behaviours up through caches and throw when one is missing, so the
 * other methods use the references unchecked.
 */
#include "abacus/SorobanParts.h"

#include <stdexcept>
#include <string>

#include "abacus/SorobanDama5.h"
#include "abacus/sorobanDama1.h"
#include "platform/SceneObject.h"

namespace zorvella {
namespace {

template <class Bead>
Bead& BeadOn(const CachedComponent<Bead>& cache, const SceneObject* object,
             const SceneObject& column, const char* what) {
  Bead* bead = cache.Get(object);
  if (!bead) throw std::logic_error("column " + column.Path() + " has no " + what);
  return *bead;
}

}  // namespace

sorobanDama1& SorobanParts::OneBead(int index) const {
  if (index < 0 || index >= static_cast<int>(IchienDama.size())) {
    throw std::out_of_range("one-bead index " + std::to_string(index) + " outside 0..3");
  }
  return BeadOn(oneBeads_[static_cast<size_t>(index)], IchienDama[static_cast<size_t>(index)],
                gameObject(), "one-bead there");
}

SorobanDama5& SorobanParts::FiveBead() const {
  return BeadOn(fiveBead_, GoenDama, gameObject(), "five-bead");
}

int32_t SorobanParts::GetValue() const {
  int32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    // The last counted bead wins, not the number counted: bead 2 alone gives 3.
    if (OneBead(i).isAdded) value = i + 1;
  }
  if (FiveBead().isAdded) value += 5;
  return value;
}

bool SorobanParts::InDrag() const {
  for (int i = 0; i < 4; ++i) {
    if (OneBead(i).IsSelected()) return true;
  }
  return FiveBead().IsPushed();
}

void SorobanParts::Reset() {
  for (int i = 0; i < 4; ++i) OneBead(i).Reset();
  FiveBead().Reset();
}

void SorobanParts::ShowDigit(int digit) {
  // For 7, 7 % 5 = 2 counts beads 0 and 1 and the five-bead goes down, which GetValue reads back
  // as 2 + 5. A digit past 9 loses its tens: 12 also shows 7.
  for (int k = 0; k < 4; ++k) OneBead(k).setAddForce(k < digit % 5);
  FiveBead().SetCounted(digit >= 5);
}

}  // namespace zorvella
