#pragma once

#include <cstdint>
#include <vector>

#include "platform/CachedComponent.h"
#include "platform/Component.h"

namespace zorvella {

class SorobanParts;

// The board: its columns, element 0 the units column, element i weighing 10 to the power i.
// The value is computed from the beads' counted flags on every call; nothing is stored.
class Soroban : public Component {
 public:
  int32_t DigitNum = 1;  // carried for the scene; the column count is SorobanParts.size()
  std::vector<SceneObject*> SorobanParts;

  int32_t GetValue() const;
  // The marks on the bar, one place per rod (element 0 the units rod; null where there is none).
  // Set in the scene.
  std::vector<SceneObject*> UnitMarks;
  // The unit point a multiplication or a division is worked by: the rod its answer's units stand
  // on, whose dot is drawn larger and in the arrows' colour, with a dot on every third rod from
  // it. kNoUnitPoint gives the plain board back: units on rod 0, dots on it and the thousands.
  static constexpr int kNoUnitPoint = -1;
  void SetUnitPoint(int rod);
  int unitRod() const { return unitRod_; }
  // The value read at the unit rod: the digits from it leftwards.
  int32_t ValueAtUnitRod() const;
  // Every bead of every column back to rest, uncounted.
  void ResetSoroban();
  // How many times ResetSoroban ran: a window clearing the board after an answer, which no undo
  // may take back.
  unsigned ResetCount() const { return resets_; }

  // The column behaviour of element `index` (throws outside the list or on a bare object).
  zorvella::SorobanParts& Column(int index) const;
  int ColumnCount() const { return static_cast<int>(SorobanParts.size()); }

 private:
  // Every problem on screen reads the value each frame.
  mutable std::vector<CachedComponent<zorvella::SorobanParts>> columns_;
  unsigned resets_ = 0;
  int unitRod_ = 0;
};

}  // namespace zorvella
