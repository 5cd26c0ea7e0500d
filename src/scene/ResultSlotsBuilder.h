#pragma once

#include <vector>

#include "platform/Math.h"

namespace zorvella {

class SceneObject;

// A row-by-row grid of `count` result slots, "Slot<i>", in `area`, up to five a row. Each slot
// carries a ResultMaruBatsu with its three marks stacked: a red circle (Japanese), a red tick
// (English) and a blue cross, each with a FadeGroup, all invisible until drawn.
struct ResultSlots {
  std::vector<SceneObject*> slots;     // the marks
  std::vector<SceneObject*> captions;  // "1", "2", ... over each slot
};
ResultSlots BuildResultSlots(SceneObject& parent, int count, const Rect& area);

}  // namespace zorvella
