/*
 * Builds the UI's outlines as counter-clockwise point lists, cuts them by half planes and hands
 * them to a draw list. A factory fills a polygon through Add, ClipToHalfPlane may then rewrite its
 * points in place, and AppendTo copies what is left into one command. The point count bounds every
 * read, since slots past it are never initialised.
 */
#include "platform/ConvexPolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/DrawList.h"

namespace zorvella {
namespace {

constexpr int kEllipseSegments = 48;
// Steps per quarter turn; with both ends included a corner has 9 points, so a rounded rectangle
// has 36, well under the capacity of 72.
constexpr int kCornerSegments = 8;

// Points of the unit circle, worked out once: images redraw their circles every frame.
const std::array<Vector2, kEllipseSegments>& UnitCircle() {
  static const std::array<Vector2, kEllipseSegments> points = [] {
    std::array<Vector2, kEllipseSegments> result{};
    for (int i = 0; i < kEllipseSegments; ++i) {
      const float angle =
          static_cast<float>(i) / kEllipseSegments * 2.0f * std::numbers::pi_v<float>;
      result[static_cast<size_t>(i)] = {std::cos(angle), std::sin(angle)};
    }
    return result;
  }();
  return points;
}

}  // namespace

void ConvexPolygon::Add(Vector2 point) {
  // The outlines built here never exceed the capacity; a clip adds at most one point.
  if (count_ < kCapacity) points_[static_cast<size_t>(count_++)] = {point.x, point.y};
}

Vector2 ConvexPolygon::operator[](int index) const {
  const Point point = points_[static_cast<size_t>(index)];
  return {point.x, point.y};
}

ConvexPolygon ConvexPolygon::Rectangle(const Rect& box) {
  const Vector2 half = box.size * 0.5f;
  ConvexPolygon polygon;
  polygon.Add(box.center + Vector2{-half.x, -half.y});
  polygon.Add(box.center + Vector2{half.x, -half.y});
  polygon.Add(box.center + Vector2{half.x, half.y});
  polygon.Add(box.center + Vector2{-half.x, half.y});
  return polygon;
}

ConvexPolygon ConvexPolygon::RoundedRectangle(const Rect& box, float radius) {
  const Vector2 half = box.size * 0.5f;
  // A radius above half the shorter side would make the corners overlap: a 100 by 20 box asked for
  // 30 gets 10.
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  if (radius <= 0.0f) return Rectangle(box);
  // Corner centres counter-clockwise from bottom-right, each sweeping a quarter turn.
  const Vector2 corners[4] = {{half.x - radius, -half.y + radius},
                              {half.x - radius, half.y - radius},
                              {-half.x + radius, half.y - radius},
                              {-half.x + radius, -half.y + radius}};
  ConvexPolygon polygon;
  for (int corner = 0; corner < 4; ++corner) {
    // Corner 0 starts at -90 degrees, facing down, and each later corner starts where the one
    // before it ended, at 0, 90 and 180.
    const float start = (static_cast<float>(corner) - 1.0f) * std::numbers::pi_v<float> * 0.5f;
    for (int i = 0; i <= kCornerSegments; ++i) {
      const float angle =
          start + static_cast<float>(i) / kCornerSegments * std::numbers::pi_v<float> * 0.5f;
      polygon.Add(box.center + corners[corner] +
                  Vector2{std::cos(angle) * radius, std::sin(angle) * radius});
    }
  }
  return polygon;
}

ConvexPolygon ConvexPolygon::Ellipse(const Rect& box) {
  ConvexPolygon polygon;
  for (const Vector2 unit : UnitCircle()) {
    polygon.Add(box.center + Vector2{unit.x * box.size.x * 0.5f, unit.y * box.size.y * 0.5f});
  }
  return polygon;
}

ConvexPolygon ConvexPolygon::Triangle(const Rect& box, float direction) {
  const Vector2 half = box.size * 0.5f;
  const float side = direction >= 0.0f ? 1.0f : -1.0f;
  ConvexPolygon polygon;
  polygon.Add(box.center + Vector2{-half.x * side, -half.y});
  polygon.Add(box.center + Vector2{half.x * side, 0.0f});
  polygon.Add(box.center + Vector2{-half.x * side, half.y});
  if (side < 0.0f) std::swap(polygon.points_[0], polygon.points_[2]);  // keep counter-clockwise
  return polygon;
}

void ConvexPolygon::ClipToHalfPlane(Vector2 point, Vector2 normal) {
  // Sutherland–Hodgman against one edge: a convex outline stays convex and gains at most one
  // point.
  if (count_ == 0) return;
  // A separate buffer is needed because one step can write two points, which in place could
  // overwrite corners not yet read.
  std::array<Point, kCapacity> kept;
  int keptCount = 0;
  auto side = [&](Point p) { return (p.x - point.x) * normal.x + (p.y - point.y) * normal.y; };
  // Starting from the last point makes the closing edge, from last to first, the first one tested.
  Point a = points_[static_cast<size_t>(count_ - 1)];
  float da = side(a);
  // Each pass may store a crossing and a corner, so two free slots must remain before it begins.
  for (int i = 0; i < count_ && keptCount < kCapacity - 1; ++i) {
    const Point b = points_[static_cast<size_t>(i)];
    const float db = side(b);
    if ((da >= 0.0f) != (db >= 0.0f)) {
      // The signs differ here, so the divisor cannot be zero. With da = 3 and db = -1, t is 0.75,
      // three quarters of the way from a to b.
      const float t = da / (da - db);
      kept[static_cast<size_t>(keptCount++)] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    if (db >= 0.0f) kept[static_cast<size_t>(keptCount++)] = b;
    a = b;
    da = db;
  }
  std::copy_n(kept.begin(), keptCount, points_.begin());
  count_ = keptCount;
}

void ConvexPolygon::AppendTo(DrawList& list, Color color) const {
  // Fewer than three points enclose no area, as when a clip has removed the whole outline, so no
  // command is added.
  if (count_ < 3) return;
  DrawCommand& command = list.AddPolygon(color);
  for (int i = 0; i < count_; ++i) list.AddVertex(command, (*this)[i], color);
}

}  // namespace zorvella
