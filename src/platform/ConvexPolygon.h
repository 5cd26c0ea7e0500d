#pragma once

#include <array>

#include "platform/Math.h"

namespace zorvella {

class DrawList;

// A convex outline of bounded size, kept on the stack so shapes can be cut and drawn every
// frame without allocating. Points run counter-clockwise.
class ConvexPolygon {
 public:
  static constexpr int kCapacity = 72;

  // The outlines the UI draws, inscribed in `box`.
  static ConvexPolygon Rectangle(const Rect& box);
  static ConvexPolygon RoundedRectangle(const Rect& box, float radius);
  static ConvexPolygon Ellipse(const Rect& box);
  // A triangle pointing right (+1) or left (-1), its tip at the middle of that side.
  static ConvexPolygon Triangle(const Rect& box, float direction);

  // Keeps the part on the side of the line through `point` that `normal` points into.
  void ClipToHalfPlane(Vector2 point, Vector2 normal);
  // Appends the outline as one polygon command of `color`; nothing when it is empty.
  void AppendTo(DrawList& list, Color color) const;

  int count() const { return count_; }
  Vector2 operator[](int index) const;
  void Add(Vector2 point);

 private:
  // Plain pairs rather than Vector2, so a polygon on the stack is not zero-filled first:
  // only the first `count_` points are ever read.
  struct Point {
    float x;
    float y;
  };
  std::array<Point, kCapacity> points_;
  int count_ = 0;
};

}  // namespace zorvella
