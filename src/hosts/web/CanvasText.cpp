/*
 * Text commands are turned into positioned pieces in canvas pixels, and the pieces into drawing
 * calls on the page. Draw compares each command with the slot of laid_ that has the same place in
 * the frame's order, and runs Lay again only when they differ; PaintedBounds runs the same Lay
 * with a visitor that gathers extents instead of storing pieces. Both rely on Place to turn away
 * commands that paint nothing. BeginFrame has to come before a frame's first Draw, since slots are
 * matched by order alone.
 */
#include "hosts/web/CanvasText.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/ScreenMapping.h"
#include "platform/Utf8.h"

namespace zorvella {
namespace {

// Advances are measured at this size and scaled linearly.
constexpr float kMeasureSize = 100.0f;
// The line height of the Noto CJK faces the page's font stack starts with (ascent + descent).
constexpr float kLineHeight = 1.448f;
// Caps the glyphs but not the box: a font size of 400 at scale 2 is drawn at 512 pixels, inside a
// box still scaled by 2.
constexpr float kMaxPixelSize = 512.0f;
constexpr float kMaxBoxPixels = 1.0e6f;
// A reading stands this far (in ems of its base) above its base's ink.
constexpr float kReadingGap = 0.05f;

// clang-format off
EM_JS(float, MeasureCharacter, (int codePoint, float pixelSize),
      { return Module.zvCanvas.measure(codePoint, pixelSize); });

// `length` counts UTF-8 bytes, because `text` points into a longer string that doesn't end where
// the piece does.
EM_JS(void, FillTextLine,
      (const char* text, int length, float x, float y, float pixelSize, float r, float g, float b,
       float a),
      { Module.zvCanvas.text(UTF8ToString(text, length), x, y, pixelSize, r, g, b, a); });
// clang-format on

float AlignedX(HorizontalAlign align, float left, float room) {
  // `room` is negative when a line is wider than its box: with -20, a centred line starts 10
  // pixels left of the box and overhangs both sides equally.
  switch (align) {
    case HorizontalAlign::Left:
      return left;
    case HorizontalAlign::Center:
      return left + room * 0.5f;
    case HorizontalAlign::Right:
      return left + room;
  }
  return left;
}

}  // namespace

// The result is in pixels at kMeasureSize, so callers scale it: a width of 60 becomes 14.4 for
// 24-pixel text. Control characters, line ends included, take no width and never reach the page.
float CanvasText::Advance(char32_t c) {
  if (c < 0x20) return 0.0f;
  const auto found = advances_.find(c);
  if (found != advances_.end()) return found->second;
  const float width = MeasureCharacter(static_cast<int>(c), kMeasureSize);
  advances_.emplace(c, width);
  return width;
}

bool CanvasText::Place(const DrawCommand& command, const ScreenMapping& map,
                       Placement& where) const {
  // Written as a negated comparison so that an alpha that is not a number is turned away too.
  if (command.text.empty() || !(command.color.a > 0.0f)) return false;
  where.pixelSize = std::min(command.fontSize * map.scale, kMaxPixelSize);
  if (!(where.pixelSize >= 0.5f)) return false;  // too small to read, or not a number
  where.boxWidth = command.box.size.x * map.scale;
  where.boxHeight = command.box.size.y * map.scale;
  where.topLeft = map({command.box.center.x - command.box.size.x * 0.5f,
                       command.box.center.y + command.box.size.y * 0.5f});
  // A box that is not a number, or absurdly large, is bad data: its text is not drawn.
  for (const float value : {where.boxWidth, where.boxHeight, where.topLeft.x, where.topLeft.y}) {
    if (!(std::abs(value) < kMaxBoxPixels)) return false;
  }
  return true;
}

// An emptied placement has pixel size 0, while Place accepts nothing under 0.5, so Holds fails for
// every slot at its next Draw.
void CanvasText::ForgetMeasures() {
  advances_.clear();
  // The last frame's texts stay what it showed; a placement no text has lays each out anew.
  for (LaidText& laid : laid_) laid.placement = {};
}

// The string returned is shared with DrawnLineStarts, and the next call to either overwrites it.
// Slots from nextLaid_ on are left from earlier frames with more texts, so they are passed over.
const std::string& CanvasText::DrawnPieces() {
  pieces_.clear();
  bool first = true;
  for (size_t i = 0; i < nextLaid_; ++i) {
    const LaidText& laid = laid_[i];
    for (const LaidPiece& piece : laid.pieces) {
      if (!first) pieces_ += '\n';
      first = false;
      pieces_.append(laid.text, piece.begin, piece.length);
    }
  }
  return pieces_;
}

const std::string& CanvasText::DrawnLineStarts() {
  pieces_.clear();
  for (size_t i = 0; i < nextLaid_; ++i) {
    const LaidText& laid = laid_[i];
    bool first = true;
    float lineY = 0.0f;
    for (const LaidPiece& piece : laid.pieces) {
      // A line's pieces share their middle; a reading stands above at its own size.
      if (piece.pixelSize != laid.placement.pixelSize || (!first && piece.y == lineY)) continue;
      const bool opensText = first;
      first = false;
      lineY = piece.y;
      if (opensText) continue;
      // Everything in the text ahead of this line, whose last character tells how the line came to
      // break. With "ab cd" broken before "cd" the entry is "|cd"; with "abcd" cut there it is
      // "!cd".
      std::string_view before(laid.text.data(), piece.begin);
      if (before.ends_with('{')) before.remove_suffix(1);  // the line opens with a base
      const bool between =
          before.ends_with('\n') || before.ends_with(' ') || before.ends_with(kBreakMarkUtf8);
      if (!pieces_.empty()) pieces_ += '\n';
      pieces_ += between ? '|' : '!';
      pieces_.append(laid.text, piece.begin, piece.length);
    }
  }
  return pieces_;
}

// Colour is left out because Draw takes it from the command each time, so a fading text keeps its
// layout. Font size, box and scale are covered by the placement.
bool CanvasText::LaidText::Holds(const DrawCommand& command, const Placement& where) const {
  return text == command.text && placement == where && align == command.align &&
         verticalAlign == command.verticalAlign && wrap == command.wrap && marks == command.marks;
}

template <class Visit>
bool CanvasText::Lay(const DrawCommand& command, const ScreenMapping& map, Visit&& visit) {
  Placement where;
  if (!Place(command, map, where)) return false;
  const float pixelSize = where.pixelSize;
  const float boxWidth = where.boxWidth;
  const float boxHeight = where.boxHeight;
  const Vector2 topLeft = where.topLeft;
  const float scale = pixelSize / kMeasureSize;
  const auto advance = [this, scale](char32_t c) { return Advance(c) * scale; };
  const bool readings = command.marks == TextMarks::Readings && HasReadings(command.text);
  // Text that asks for readings but has none is laid out as Bases, so no band is reserved above
  // its lines.
  const TextMarks marks =
      readings ? TextMarks::Readings
               : (command.marks == TextMarks::Literal ? TextMarks::Literal : TextMarks::Bases);
  // An unwrapped text passes 0 as its width, so a wrapped one passes at least 1 even when its box
  // has no width.
  BreakLines(command.text, command.wrap ? std::max(1.0f, boxWidth) : 0.0f, advance, lines_, marks);
  const float band = readings ? pixelSize * kReadingBand : 0.0f;
  const float baseHeight = pixelSize * kLineHeight;
  const float lineHeight = baseHeight + band;
  const float blockHeight = lineHeight * static_cast<float>(lines_.size());
  // A reading's middle: above its base's ink (0.44 em above the base's middle) by a small gap.
  const float readingSize = pixelSize * kReadingScale;
  const float readingRise = pixelSize * (0.44f + kReadingGap) + readingSize * 0.5f;
  float y = topLeft.y;
  // Two 20-pixel lines without readings make a block of 57.92, so in a box 100 high the first line
  // starts 21.04 below the top. A block taller than its box gives a negative shift and overhangs
  // both ends.
  if (command.verticalAlign == VerticalAlign::Middle) y += (boxHeight - blockHeight) * 0.5f;
  if (command.verticalAlign == VerticalAlign::Bottom) y += boxHeight - blockHeight;
  for (const TextLine& line : lines_) {
    const std::string_view content = command.text.substr(line.begin, line.end - line.begin);
    // A first pass with an idle visitor adds up the width, which alignment needs before any piece
    // can be placed.
    const float width = ForEachPiece(content, advance, marks, [](const TextPiece&) {});
    const float x = AlignedX(command.align, topLeft.x, boxWidth - width);
    const float middle = y + band + baseHeight * 0.5f;
    ForEachPiece(content, advance, marks, [&](const TextPiece& piece) {
      if (piece.reading) {
        visit(piece.text, x + piece.x, middle - readingRise, piece.width, readingSize);
      } else {
        visit(piece.text, x + piece.x, middle, piece.width, pixelSize);
      }
    });
    y += lineHeight;
  }
  return true;
}

void CanvasText::Draw(const DrawCommand& command, const ScreenMapping& map) {
  Placement where;
  // A text that paints nothing takes no slot, so when one disappears the texts after it move up a
  // slot and are laid out again.
  if (!Place(command, map, where)) return;
  if (nextLaid_ == laid_.size()) laid_.emplace_back();
  LaidText& laid = laid_[nextLaid_++];
  if (!laid.Holds(command, where)) {
    laid.text = command.text;
    laid.placement = where;
    laid.align = command.align;
    laid.verticalAlign = command.verticalAlign;
    laid.wrap = command.wrap;
    laid.marks = command.marks;
    laid.pieces.clear();
    // Pieces arrive as views into the command's text; their distance from its start is kept, which
    // stays valid in the slot's own copy.
    const char* const start = command.text.data();
    Lay(command, map,
        [&laid, start](std::string_view content, float x, float y, float width, float pixelSize) {
          laid.pieces.push_back({static_cast<uint32_t>(content.data() - start),
                                 static_cast<uint32_t>(content.size()), x, y, width, pixelSize});
        });
  }
  const Color& c = command.color;
  for (const LaidPiece& piece : laid.pieces) {
    // Glyphs reach about an em around their line's advance and middle.
    const float reach = piece.pixelSize;
    if (piece.x - reach > drawn_.right || piece.x + piece.width + reach < drawn_.left ||
        piece.y - reach > drawn_.bottom || piece.y + reach < drawn_.top) {
      continue;
    }
    FillTextLine(laid.text.data() + piece.begin, static_cast<int>(piece.length), piece.x, piece.y,
                 piece.pixelSize, c.r, c.g, c.b, c.a);
  }
}

// Leaves laid_ and nextLaid_ alone, so it can be called between frames without disturbing the kept
// texts, but it lays the command out on every call.
Rect CanvasText::PaintedBounds(const DrawCommand& command, const ScreenMapping& map) {
  // Glyphs may reach a little past their advances and their line's box.
  constexpr float kSideRoom = 0.25f;
  constexpr float kLineRoom = 0.1f;
  bool any = false;
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  const bool painted =
      Lay(command, map, [&](std::string_view, float x, float y, float width, float pixelSize) {
        const float side = pixelSize * kSideRoom;
        // For 20-pixel text this is 16.48 above and below the middle, with 5 pixels of room at
        // each side.
        const float half = pixelSize * (kLineHeight * 0.5f + kLineRoom);
        left = any ? std::min(left, x - side) : x - side;
        right = any ? std::max(right, x + width + side) : x + width + side;
        top = any ? std::min(top, y - half) : y - half;
        bottom = any ? std::max(bottom, y + half) : y + half;
        any = true;
      });
  if (!painted || !any || !(map.scale > 0.0f)) return command.box;
  // Canvas pixels (y down) back to reference units (y up).
  const float x0 = (left - map.offset.x) / map.scale;
  const float x1 = (right - map.offset.x) / map.scale;
  // The flip swaps the edges: with height 800, scale 2 and no offset, a bottom at pixel 600
  // becomes y 100 and a top at 500 becomes y 150.
  const float y0 = (map.screenHeight - bottom - map.offset.y) / map.scale;
  const float y1 = (map.screenHeight - top - map.offset.y) / map.scale;
  return {{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, {x1 - x0, y1 - y0}};
}

}  // namespace zorvella
