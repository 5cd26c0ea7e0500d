#pragma once

#include <cstdint>
#include <string>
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
// the drawing. The lines of each text of the last frame are kept, so that a frame whose texts
// stand as they stood (a bead's drag) draws them without laying them out again, and a piece
// that lies wholly outside the area being drawn does not cross to the page at all.
class CanvasText {
 public:
  // The area being drawn, in canvas pixels (y down).
  struct PixelArea {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
  };
  // Before the first text of a frame: its texts are the last frame's, in their order.
  void BeginFrame(const PixelArea& drawn) {
    nextLaid_ = 0;
    drawn_ = drawn;
  }
  void Draw(const DrawCommand& command, const ScreenMapping& map);
  // Every piece of the last frame's texts, in their order, one a line: drawn or not, what
  // the frame showed. Built when asked, for page scripts and tests.
  const std::string& DrawnPieces();
  // Every line of the last frame's texts but each text's first, one a line, behind "|" where it
  // begins between phrases (after a line end, a space or a break mark) or "!" where a phrase
  // is cut. Built when asked, for tests.
  const std::string& DrawnLineStarts();
  // Where Draw paints `command`, in reference units: its lines as laid out, with room for
  // glyphs that reach past their advances. The command's box when it paints nothing.
  Rect PaintedBounds(const DrawCommand& command, const ScreenMapping& map);
  // Forgets the measured advances: a web font finished loading and widths changed.
  void ForgetMeasures();

 private:
  // Where a text command lands on the canvas, in canvas pixels.
  struct Placement {
    float pixelSize = 0.0f;
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    Vector2 topLeft;
    bool operator==(const Placement&) const = default;
  };
  // One piece as drawn: `length` bytes from `begin` in its command's text.
  struct LaidPiece {
    uint32_t begin = 0;
    uint32_t length = 0;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float pixelSize = 0.0f;
  };
  // A text command of the last frame and its pieces.
  struct LaidText {
    std::string text;
    Placement placement;
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    TextMarks marks = TextMarks::Literal;
    std::vector<LaidPiece> pieces;
    bool Holds(const DrawCommand& command, const Placement& where) const;
  };

  float Advance(char32_t c);
  // False when the command paints nothing: empty, invisible, too small or bad data.
  bool Place(const DrawCommand& command, const ScreenMapping& map, Placement& where) const;
  // Lays `command` out and hands each piece of its lines (base runs and readings) to
  // `visit(content, x, middleY, width, pixelSize)` in canvas pixels; false when the command
  // paints nothing.
  template <class Visit>
  bool Lay(const DrawCommand& command, const ScreenMapping& map, Visit&& visit);

  std::unordered_map<char32_t, float> advances_;  // at kMeasureSize pixels
  std::vector<TextLine> lines_;
  std::vector<LaidText> laid_;  // the texts of the frame being drawn, then of the last one
  size_t nextLaid_ = 0;
  PixelArea drawn_;
  std::string pieces_;
};

}  // namespace zorvella
