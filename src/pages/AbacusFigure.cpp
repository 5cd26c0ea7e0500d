/*
 * Draws a figure's prepared shapes and arrows into the widget's box. SetBeads builds the drawing
 * in its own units, and Draw fits it with one scale and a shift of centres, so a resized box needs
 * no new drawing.
 */
#include "pages/AbacusFigure.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawList.h"
#include "platform/Material.h"
#include "platform/Transform.h"

namespace zorvella {
namespace {

// Shapes not marked boardColored keep their own colour; both kinds fade with alpha.
Color Tinted(Color c, const Material* material, bool boardColored, float alpha) {
  if (boardColored && material) {
    const Color m = material->color;
    c = {c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a};
  }
  return c.WithAlpha(c.a * alpha);
}

}  // namespace

void AbacusFigure::SetBeads(const FigureBeads& beads) {
  beads_ = beads;
  drawing_ = FigureDrawing::Of(beads_);
}

float AbacusFigure::Scale() const {
  const Rect box = WorldRect();
  const Vector2 bounds = drawing_.bounds.size;
  // The smaller ratio keeps the proportions: a 200 by 100 drawing in a 100 by 100 box gets
  // min(0.5, 1) = 0.5, leaving room above and below.
  return std::min(box.size.x / bounds.x, box.size.y / bounds.y);
}

Rect AbacusFigure::FrameRect() const {
  const float scale = Scale();
  return {WorldRect().center, drawing_.bounds.size * scale};
}

void AbacusFigure::Draw(DrawContext& context) const {
  if (context.alpha <= 0.0f) return;
  const float scale = Scale();
  const Vector2 center = WorldRect().center;
  const Vector2 origin = drawing_.bounds.center;
  const auto place = [&](Vector2 p) { return center + (p - origin) * scale; };
  for (const FigureDrawing::Shape& shape : drawing_.shapes) {
    const Rect box{place(shape.box.center), shape.box.size * scale};
    ShapeRenderer::DrawShape(context.list, shape.kind, box,
                             Tinted(shape.color, material.get(), shape.boardColored, context.alpha),
                             shape.cornerRadius * scale);
  }
  const Color arrowColor = FigureStyle::kArrow.WithAlpha(context.alpha);
  for (const FigureDrawing::Arrow& arrow : drawing_.arrows) {
    BeadCueStyle::DrawArrow(context.list, {place(arrow.tail), place(arrow.head)}, scale,
                            arrowColor);
  }
}

}  // namespace zorvella
