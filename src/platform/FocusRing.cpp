/*
 * Draws a ring round a box as two nested bands, each made of four filled rectangles appended to
 * the draw list.
 */
#include "platform/FocusRing.h"

#include "platform/DrawList.h"

namespace zorvella::FocusRing {
namespace {

// Four bars of `width` just outside `box`, the corners filled by the top and bottom ones.
void Band(DrawList& list, const Rect& box, float width, Color color) {
  const float halfW = box.size.x * 0.5f + width * 0.5f;
  const float halfH = box.size.y * 0.5f + width * 0.5f;
  const Vector2 c = box.center;
  // The side bars stop at the box's own height, so no corner is painted twice, which would show
  // when the colour is translucent.
  const Rect bars[] = {
      {{c.x, c.y + halfH}, {box.size.x + 2.0f * width, width}},
      {{c.x, c.y - halfH}, {box.size.x + 2.0f * width, width}},
      {{c.x - halfW, c.y}, {width, box.size.y}},
      {{c.x + halfW, c.y}, {width, box.size.y}},
  };
  for (const Rect& bar : bars) {
    DrawCommand& command = list.Add(DrawKind::Rect);
    command.box = bar;
    command.color = color;
  }
}

Rect Grown(const Rect& box, float by) { return {box.center, box.size + Vector2{by, by} * 2.0f}; }

}  // namespace

void Draw(DrawList& list, const Rect& box, float alpha) {
  // For a box of 100 by 40, the gap gives 108 by 48, the inner band reaches 120 by 60 and the
  // outer one 126 by 66.
  const Rect inner = Grown(box, kGap);
  Band(list, inner, kInnerWidth, kInner.WithAlpha(kInner.a * alpha));
  Band(list, Grown(inner, kInnerWidth), kOuterWidth, kOuter.WithAlpha(kOuter.a * alpha));
}

}  // namespace zorvella::FocusRing
