#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace zorvella {

class DrawList;

// The filled rectangles of a frame's drawing, in drawing order, as what may hide a text drawn
// before them: a window's backdrop or card over a menu hides the menu's texts from the eye.
//
// Only rectangles and rounded rectangles count (ellipses, polygons and strokes leave too much
// showing around them), and only one that covers a text's whole box on the screen hides it;
// one drawn at alpha a lets 1 - a of what lies beneath show through.
class DrawnCovers {
 public:
  explicit DrawnCovers(const DrawList& list);

  // Where in the drawing the text whose characters start at `text` (a label's own string)
  // was drawn.
  std::optional<size_t> TextAt(const char* text) const;
  // Where the filled shape of exactly `box` was drawn first (a text input's field).
  std::optional<size_t> ShapeAt(const Rect& box) const;

  // How much of something drawn at `order` over `box` still shows through the shapes drawn
  // after it: 1 when nothing covers it, 0 under an opaque cover.
  float Transmission(size_t order, const Rect& box) const;

 private:
  struct Shape {
    size_t order;
    Rect box;
    float radius;  // of the corners; the corners themselves cover nothing
    float alpha;
  };
  struct Text {
    size_t order;
    const char* characters;
  };

  std::vector<Shape> shapes_;
  std::vector<Text> texts_;
};

}  // namespace zorvella
