/*
 * Turns one image into draw commands, partly filled if asked. Draw fades the tint and passes the
 * world rectangle to DrawShape, which sends line-like shapes to DrawStrokes and solid ones to
 * DrawArea. A full solid shape becomes a single command, while a partial one is its outline cut by
 * half-planes and sent as polygons. The only state touched is the draw list, which grows in
 * painting order.
 */
#include "platform/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "platform/ConvexPolygon.h"
#include "platform/DrawList.h"

namespace zorvella {
namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
constexpr float kQuarter = 0.5f * std::numbers::pi_v<float>;

struct Stroke {
  Vector2 from;
  Vector2 to;
};

// Stroke paths in box units (0 to 1 from the bottom-left), in drawing order.
constexpr Stroke kCheck[] = {{{0.12f, 0.52f}, {0.40f, 0.20f}}, {{0.40f, 0.20f}, {0.90f, 0.82f}}};
constexpr Stroke kCross[] = {{{0.15f, 0.85f}, {0.85f, 0.15f}}, {{0.85f, 0.85f}, {0.15f, 0.15f}}};

// Offsets are taken from the box centre, so unit (0.5, 0.5) lands on it and (0, 0) on the
// bottom-left corner.
Vector2 InBox(const Rect& box, Vector2 unit) {
  return box.center + Vector2{(unit.x - 0.5f) * box.size.x, (unit.y - 0.5f) * box.size.y};
}

Vector2 Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

bool IsStroke(ImageShape shape) {
  return shape == ImageShape::Ring || shape == ImageShape::Check || shape == ImageShape::Cross;
}

}  // namespace

void Image::Draw(DrawContext& context) const {
  const Color tint = color.WithAlpha(color.a * DrawAlpha(context.alpha));
  if (tint.a <= 0.0f) return;
  DrawShape(context.list, WorldRect(), tint);
}

void Image::DrawShape(DrawList& list, const Rect& box, Color tint) const {
  const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
  // Written as a negation so that a NaN amount, which passes through the clamp, also draws
  // nothing.
  if (!(fill > 0.0f)) return;
  if (IsStroke(shape)) {
    DrawStrokes(list, box, tint, fill);
  } else {
    DrawArea(list, box, tint, fill);
  }
}

ConvexPolygon Image::Outline(const Rect& box) const {
  switch (shape) {
    case ImageShape::RoundedRectangle:
      return ConvexPolygon::RoundedRectangle(box, cornerRadius);
    case ImageShape::Circle:
      return ConvexPolygon::Ellipse(box);
    case ImageShape::TriangleLeft:
      return ConvexPolygon::Triangle(box, -1.0f);
    case ImageShape::TriangleRight:
      return ConvexPolygon::Triangle(box, 1.0f);
    default:
      return ConvexPolygon::Rectangle(box);
  }
}

void Image::DrawArea(DrawList& list, const Rect& box, Color tint, float fill) const {
  if (fill >= 1.0f) {
    // Whole shapes go out as the host's own primitives, which it draws smoother than outlines.
    const DrawKind kind = shape == ImageShape::Rectangle          ? DrawKind::Rect
                          : shape == ImageShape::RoundedRectangle ? DrawKind::RoundedRect
                          : shape == ImageShape::Circle           ? DrawKind::Ellipse
                                                                  : DrawKind::Polygon;
    // The triangles end up here: they have no draw kind of their own, so even whole they go out as
    // vertices.
    if (kind == DrawKind::Polygon) {
      Outline(box).AppendTo(list, tint);
      return;
    }
    DrawCommand& command = list.Add(kind);
    command.box = box;
    command.color = tint;
    if (kind == DrawKind::RoundedRect) {
      // At most half the shorter side, where two corners meet: a 100 × 40 box turns a radius of 30
      // into 20.
      command.radius = std::clamp(cornerRadius, 0.0f, std::min(box.size.x, box.size.y) * 0.5f);
    }
    return;
  }
  const Vector2 half = box.size * 0.5f;
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      ConvexPolygon part = Outline(box);
      // The normal points to the side that is kept. With a width of 200 and a fill of 0.25 the cut
      // lies 50 left of the centre, leaving the left quarter of the box.
      part.ClipToHalfPlane(box.center + Vector2{-half.x + box.size.x * fill, 0}, {-1, 0});
      part.AppendTo(list, tint);
      return;
    }
    case FillMethod::Vertical: {
      ConvexPolygon part = Outline(box);
      part.ClipToHalfPlane(box.center + Vector2{0, -half.y + box.size.y * fill}, {0, -1});
      part.AppendTo(list, tint);
      return;
    }
    case FillMethod::Radial: {
      // A pie wider than half a turn is not convex, so it goes out as quarter-turn wedges,
      // each the outline cut by the two lines through the centre that bound it.
      const ConvexPolygon whole = Outline(box);
      const float swept = fill * kTurn;
      // A fill of 0.6 sweeps 216 degrees, giving wedges of 90, 90 and 36; the fourth would start
      // at 270 and is skipped. Angles fall from twelve o'clock, so the pie grows clockwise.
      for (int quarter = 0; quarter < 4 && quarter * kQuarter < swept; ++quarter) {
        const float from = kQuarter - quarter * kQuarter;
        const float to = kQuarter - std::min((quarter + 1) * kQuarter, swept);
        // Clipping changes the polygon, so each wedge starts from a fresh copy of the whole
        // outline.
        ConvexPolygon wedge = whole;
        // Clockwise from `from` to `to`: inside lies clockwise of the first line and
        // counter-clockwise of the second.
        const Vector2 a = Direction(from);
        const Vector2 b = Direction(to);
        wedge.ClipToHalfPlane(box.center, {a.y, -a.x});
        wedge.ClipToHalfPlane(box.center, {-b.y, b.x});
        wedge.AppendTo(list, tint);
      }
      return;
    }
  }
}

void Image::DrawStrokes(DrawList& list, const Rect& box, Color tint, float fill) const {
  if (shape == ImageShape::Ring) {
    // The arc runs counter-clockwise from its start; starting it `fill` of a turn before
    // twelve o'clock makes it grow clockwise from there.
    DrawCommand& command = list.Add(DrawKind::Arc);
    command.box = box;
    command.color = tint;
    // At half the shorter side the band reaches the middle of that side, so a larger value is cut
    // to it.
    command.thickness = std::min(thickness, std::min(box.size.x, box.size.y) * 0.5f);
    // A fill of 0.25 starts at angle 0 and sweeps up to twelve o'clock: the first quarter
    // clockwise from the top.
    command.startAngle = kQuarter - fill * kTurn;
    command.fill = fill;
    return;
  }
  const auto strokes = shape == ImageShape::Check ? std::span<const Stroke>(kCheck)
                                                  : std::span<const Stroke>(kCross);
  // Lengths are measured after scaling to the box, so `fill` is a share of the drawn length even
  // when the box is not square.
  float total = 0.0f;
  for (const Stroke& stroke : strokes) {
    total += (InBox(box, stroke.to) - InBox(box, stroke.from)).Length();
  }
  float left = total * fill;
  for (const Stroke& stroke : strokes) {
    if (left <= 0.0f) break;
    const Vector2 from = InBox(box, stroke.from);
    const Vector2 to = InBox(box, stroke.to);
    const float length = (to - from).Length();
    // A check in a 100 × 100 box has strokes of about 42.5 and 79.6. At a fill of 0.5 some 61.1 is
    // to be drawn: the first stroke whole, then 18.6 / 79.6, about 0.23 of the second. A stroke of
    // no length skips the division.
    const float drawn = length <= 0.0f ? 0.0f : std::min(1.0f, left / length);
    DrawCommand& command = list.Add(DrawKind::Line);
    command.from = from;
    command.to = from + (to - from) * drawn;
    command.thickness = thickness;
    command.color = tint;
    command.box = box;
    // The full length comes off even after a partial stroke, which brings `left` to zero or below
    // and ends the loop.
    left -= length;
  }
}

}  // namespace zorvella
