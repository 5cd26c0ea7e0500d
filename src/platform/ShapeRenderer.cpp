/*
 * Turns a component's shape, size and colours into draw commands in reference units. Draw works
 * out the tint and the world box, stops early when nothing would show, and hands the rest to the
 * static DrawShape, which takes all it needs as arguments and so also serves callers without a
 * component. The bicone becomes two polygons whose vertex colours carry its shading; the other
 * shapes are one command each.
 */
#include "platform/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawList.h"
#include "platform/Transform.h"

namespace zorvella {
namespace {

// Moves each channel the given share of the way to 1, so 0.6 at 0.45 becomes 0.78 and a channel
// within 0..1 stays there. Alpha is kept, so shading does not disturb a fade.
Color Lighten(Color c, float amount) {
  return {c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount,
          c.a};
}

// The factor is the share of light that remains, not the share taken away: 0.55 turns 0.6 into
// 0.33.
Color Darken(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// How a bicone catches a light from above: the upper cone bright toward its top, a soft ridge
// at the widest line, the lower cone falling into shadow.
constexpr float kTopLight = 0.45f;
constexpr float kRidgeLight = 0.15f;
constexpr float kUnderRidge = 0.85f;
constexpr float kBottomShade = 0.55f;

}  // namespace

Color ShapeRenderer::BaseColor() const {
  if (!material) return color;
  const Color m = material->color;
  return {color.r * m.r, color.g * m.g, color.b * m.b, color.a * m.a};
}

// The offset takes the signed scale, so mirroring an object moves its shape to the other side,
// while the size takes the absolute scale and keeps its sign. At x 100 with scale -2, an offset of
// 10 puts the centre at 80 and a width of 5 becomes 10.
Rect ShapeRenderer::WorldBox() const {
  const Vector3 position = transform().position();
  const Vector3 scale = transform().lossyScale();
  return {{position.x + offset.x * scale.x, position.y + offset.y * scale.y},
          {size.x * std::abs(scale.x), size.y * std::abs(scale.y)}};
}

void ShapeRenderer::Draw(DrawContext& context) const {
  const Color tint = BaseColor();
  const Color base = tint.WithAlpha(tint.a * context.alpha);
  if (base.a <= 0.0f) return;
  const Rect box = WorldBox();
  // A corner has one radius for both axes, so it follows the smaller scale: at scale 2 by 3 a
  // radius of 4 becomes 8. The floor of 1e-6 keeps a zero size from dividing by zero.
  const float scale =
      std::min(box.size.x / std::max(size.x, 1e-6f), box.size.y / std::max(size.y, 1e-6f));
  DrawShape(context.list, shape, box, base, cornerRadius * scale, flatWidth);
}

void ShapeRenderer::DrawShape(DrawList& list, ShapeKind shape, const Rect& box, Color base,
                              float cornerRadius, float flatWidth) {
  switch (shape) {
    case ShapeKind::Rect:
    case ShapeKind::Ellipse: {
      DrawCommand& command =
          list.Add(shape == ShapeKind::Rect ? DrawKind::Rect : DrawKind::Ellipse);
      command.box = box;
      command.color = base;
      break;
    }
    case ShapeKind::RoundedRect: {
      DrawCommand& command = list.Add(DrawKind::RoundedRect);
      command.box = box;
      command.color = base;
      command.radius = cornerRadius;
      break;
    }
    case ShapeKind::Bicone:
      DrawBicone(list, box, base, flatWidth);
      break;
  }
}

// Two trapezoids meeting at the widest line. Each has one colour along its top edge and one
// along its bottom edge, so any triangulation shades it as a vertical gradient.
void ShapeRenderer::DrawBicone(DrawList& list, const Rect& box, Color base, float flatWidth) {
  const float halfWidth = box.size.x * 0.5f;
  // A share of 0 brings the flat edges to a point and 1 makes the outline a rectangle; clamping
  // keeps the flats from reaching past the widest line.
  const float halfFlat = halfWidth * std::clamp(flatWidth, 0.0f, 1.0f);
  const float top = box.center.y + box.size.y * 0.5f;
  const float bottom = box.center.y - box.size.y * 0.5f;
  const float middle = box.center.y;
  const float left = box.center.x - halfWidth;
  const float right = box.center.x + halfWidth;

  const Color topColor = Lighten(base, kTopLight);
  const Color ridgeColor = Lighten(base, kRidgeLight);
  const Color underRidge = Darken(base, kUnderRidge);
  const Color bottomColor = Darken(base, kBottomShade);

  // Both outlines run clockwise. They share the widest line but not its colour, which gives a
  // sharp step there: a base channel of 0.6 is 0.66 just above the line and 0.51 just below.
  DrawCommand& upper = list.AddPolygon(base);
  list.AddVertex(upper, {left, middle}, ridgeColor);
  list.AddVertex(upper, {box.center.x - halfFlat, top}, topColor);
  list.AddVertex(upper, {box.center.x + halfFlat, top}, topColor);
  list.AddVertex(upper, {right, middle}, ridgeColor);

  DrawCommand& lower = list.AddPolygon(base);
  list.AddVertex(lower, {right, middle}, underRidge);
  list.AddVertex(lower, {box.center.x + halfFlat, bottom}, bottomColor);
  list.AddVertex(lower, {box.center.x - halfFlat, bottom}, bottomColor);
  list.AddVertex(lower, {left, middle}, underRidge);
}

}  // namespace zorvella
