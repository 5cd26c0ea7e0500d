#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"
#include "platform/TextLayout.h"

namespace zorvella {

struct ScreenMapping;

// Lays text commands out with the engine's shared line breaking, measuring characters with the
// canvas's own font metrics, and draws each line with fillText. Advances are measured once per
// character at a reference size and scaled, so a steady frame asks the browser for nothing but
// the drawing.
class CanvasText {
 public:
  void Draw(const DrawCommand& command, const ScreenMapping& map);
  // Where Draw paints `command`, in reference units: its lines as laid out, with room for
  // glyphs that reach past their advances. The command's box when it paints nothing.
  Rect PaintedBounds(const DrawCommand& command, const ScreenMapping& map);
  // Forgets the measured advances: a web font finished loading and widths changed.
  void ForgetMeasures() { advances_.clear(); }

 private:
  float Advance(char32_t c);
  // Lays `command` out and hands each piece of its lines (base runs and readings) to
  // `visit(content, x, middleY, width, pixelSize)` in canvas pixels; false when the command
  // paints nothing.
  template <class Visit>
  bool Lay(const DrawCommand& command, const ScreenMapping& map, Visit&& visit);

  std::unordered_map<char32_t, float> advances_;  // at kMeasureSize pixels
  std::vector<TextLine> lines_;
};

}  // namespace zorvella
