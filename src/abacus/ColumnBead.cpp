/*
 * Gives both bead kinds one view. The five-bead's heights are passed maximum first, because it
 * rests at the top and counts at the bottom; held is a snapshot, while height() reads the live
 * transform.
 */
#include "abacus/ColumnBead.h"

#include "abacus/SorobanDama5.h"
#include "abacus/SorobanParts.h"
#include "abacus/sorobanDama1.h"
#include "platform/Transform.h"

namespace zorvella {

ColumnBead ColumnBead::Of(const SorobanParts& parts, int k) {
  if (k < 4) {
    sorobanDama1& bead = parts.OneBead(k);
    return {bead.transform(), bead.MIN_LOCAL_Y, bead.MAX_LOCAL_Y, bead.IsSelected()};
  }
  SorobanDama5& five = parts.FiveBead();
  return {five.transform(), SorobanDama5::MAX_LOCAL_Y, SorobanDama5::MIN_LOCAL_Y, five.IsPushed()};
}

float ColumnBead::height() const { return transform.localPosition().y; }

}  // namespace zorvella
