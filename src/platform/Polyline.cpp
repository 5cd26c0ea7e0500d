/*
 * Adds one line command per pair of neighbouring points, then one ellipse per point; a single
 * point gives a dot and no line.
 */
#include "platform/Polyline.h"

#include "platform/DrawList.h"

namespace zorvella {

void Polyline::Draw(DrawContext& context) const {
  const Color tint = color.WithAlpha(color.a * DrawAlpha(context.alpha));
  if (tint.a <= 0.0f || points.empty()) return;
  const Rect box = WorldRect();
  // Moves the origin to the box centre: in a box 200 wide, a unit x of 0.75 lands 50 to its right.
  const auto at = [&box](Vector2 unit) {
    return box.center + Vector2{(unit.x - 0.5f) * box.size.x, (unit.y - 0.5f) * box.size.y};
  };
  for (size_t i = 1; i < points.size(); ++i) {
    DrawCommand& line = context.list.Add(DrawKind::Line);
    line.from = at(points[i - 1]);
    line.to = at(points[i]);
    line.thickness = thickness;
    line.color = tint;
  }
  if (dotSize <= 0.0f) return;
  for (const Vector2 point : points) {
    DrawCommand& dot = context.list.Add(DrawKind::Ellipse);
    dot.box = Rect{at(point), {dotSize, dotSize}};
    dot.color = tint;
  }
}

}  // namespace zorvella
