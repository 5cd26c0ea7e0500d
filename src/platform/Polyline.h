#pragma once

#include <vector>

#include "platform/Widget.h"

namespace zorvella {

// A line through points, with a dot on each: the engine's shape for a small line chart. Points
// are in box units, 0 to 1 from the bottom-left of the element's box.
class Polyline : public Widget {
 public:
  Color color{0.0f, 0.0f, 0.0f, 1.0f};
  float thickness = 4.0f;
  float dotSize = 12.0f;  // 0: no dots
  std::vector<Vector2> points;

  void Draw(DrawContext& context) const override;
};

}  // namespace zorvella
