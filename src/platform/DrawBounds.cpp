/*
 * Turns one draw command into an axis-aligned centre-and-size rectangle and tests two such
 * rectangles for contact; the vertex array matters to polygons alone.
 */
#include "platform/DrawBounds.h"

#include <algorithm>
#include <cmath>

namespace zorvella {

Rect DrawBounds(const DrawCommand& command, std::span<const DrawVertex> vertices) {
  switch (command.kind) {
    case DrawKind::Line: {
      const float half = std::fabs(command.thickness) * 0.5f;
      // Half the thickness is added on each side of both axes: (10,20) to (30,20), 4 thick, gives
      // centre (20,20) and size 24 × 4.
      const Vector2 low{std::min(command.from.x, command.to.x) - half,
                        std::min(command.from.y, command.to.y) - half};
      const Vector2 high{std::max(command.from.x, command.to.x) + half,
                         std::max(command.from.y, command.to.y) + half};
      return {(low + high) * 0.5f, high - low};
    }
    case DrawKind::Polygon: {
      // Clamping the start first keeps the subtraction below from wrapping; a range past the array
      // is cut short or ends as an empty rectangle.
      const size_t first = std::min<size_t>(command.firstVertex, vertices.size());
      const size_t count = std::min<size_t>(command.vertexCount, vertices.size() - first);
      if (count == 0) return {};
      Vector2 low = vertices[first].position;
      Vector2 high = low;
      for (const DrawVertex& vertex : vertices.subspan(first, count)) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
      }
      return {(low + high) * 0.5f, high - low};
    }
    default:
      return {command.box.center, {std::fabs(command.box.size.x), std::fabs(command.box.size.y)}};
  }
}

bool Overlaps(const Rect& a, const Rect& b) {
  // Twice the centre distance against the summed sizes: centres 10 apart with widths 12 and 8
  // touch, as 20 <= 20.
  return std::fabs(a.center.x - b.center.x) * 2.0f <= a.size.x + b.size.x &&
         std::fabs(a.center.y - b.center.y) * 2.0f <= a.size.y + b.size.y;
}

}  // namespace zorvella
