#pragma once

#include <cstdint>

#include "platform/Widget.h"

namespace zorvella {

class ConvexPolygon;

// The procedural pictures an image can show; there are no image files.
enum class ImageShape : uint8_t {
  Rectangle,
  RoundedRectangle,  // corners of `cornerRadius`
  Circle,            // the ellipse inscribed in the box
  Ring,              // a circle's outline, `thickness` wide
  Check,             // a tick mark, strokes `thickness` wide
  Cross,             // two diagonal strokes, `thickness` wide
  TriangleLeft,
  TriangleRight,
};

// How a fill amount below 1 shows. Area shapes cut their outline: Horizontal keeps the part
// from the left edge, Vertical from the bottom, Radial a pie from twelve o'clock clockwise.
// Stroke shapes (ring, check, cross) are drawn along their path whatever the method, as a
// pen would draw them: the ring from twelve o'clock clockwise, the check from its short arm,
// the cross one stroke after the other.
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial };

// A picture element: a shape in its box, tinted with `color`.
class Image : public Widget {
 public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  ImageShape shape = ImageShape::Rectangle;
  float cornerRadius = 16.0f;
  float thickness = 10.0f;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;  // 0 to 1

  void Draw(DrawContext& context) const override;

 protected:
  // Draws the shape in `box` with `tint` (final alpha included). Buttons reuse it for their
  // own looks.
  void DrawShape(DrawList& list, const Rect& box, Color tint) const;

 private:
  ConvexPolygon Outline(const Rect& box) const;
  void DrawArea(DrawList& list, const Rect& box, Color tint, float fill) const;
  void DrawStrokes(DrawList& list, const Rect& box, Color tint, float fill) const;
};

}  // namespace zorvella
