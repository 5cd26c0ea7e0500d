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
constexpr float kMaxPixelSize = 512.0f;
constexpr float kMaxBoxPixels = 1.0e6f;

// clang-format off
EM_JS(float, MeasureCharacter, (int codePoint, float pixelSize),
      { return Module.zvCanvas.measure(codePoint, pixelSize); });

EM_JS(void, FillTextLine,
      (const char* text, int length, float x, float y, float width, float pixelSize, float r,
       float g, float b, float a),
      { Module.zvCanvas.text(UTF8ToString(text, length), x, y, width, pixelSize, r, g, b, a); });
// clang-format on

float AlignedX(HorizontalAlign align, float left, float room) {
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

float CanvasText::Advance(char32_t c) {
  if (c < 0x20) return 0.0f;
  const auto found = advances_.find(c);
  if (found != advances_.end()) return found->second;
  const float width = MeasureCharacter(static_cast<int>(c), kMeasureSize);
  advances_.emplace(c, width);
  return width;
}

float CanvasText::LineWidth(std::string_view line, float pixelSize) {
  float width = 0.0f;
  size_t position = 0;
  while (position < line.size()) {
    width += Advance(DecodeUtf8(line, position).value_or(kReplacementCharacter));
  }
  return width * pixelSize / kMeasureSize;
}

void CanvasText::Draw(const DrawCommand& command, const ScreenMapping& map) {
  if (command.text.empty() || !(command.color.a > 0.0f)) return;
  const float pixelSize = std::min(command.fontSize * map.scale, kMaxPixelSize);
  if (!(pixelSize >= 0.5f)) return;  // too small to read, or not a number
  const float boxWidth = command.box.size.x * map.scale;
  const float boxHeight = command.box.size.y * map.scale;
  const Vector2 topLeft = map({command.box.center.x - command.box.size.x * 0.5f,
                               command.box.center.y + command.box.size.y * 0.5f});
  // A box that is not a number, or absurdly large, is bad data: its text is not drawn.
  for (const float value : {boxWidth, boxHeight, topLeft.x, topLeft.y}) {
    if (!(std::abs(value) < kMaxBoxPixels)) return;
  }
  const float scale = pixelSize / kMeasureSize;
  BreakLines(
      command.text, command.wrap ? std::max(1.0f, boxWidth) : 0.0f,
      [this, scale](char32_t c) { return Advance(c) * scale; }, lines_);
  const float lineHeight = pixelSize * kLineHeight;
  const float blockHeight = lineHeight * static_cast<float>(lines_.size());
  float y = topLeft.y;
  if (command.verticalAlign == VerticalAlign::Middle) y += (boxHeight - blockHeight) * 0.5f;
  if (command.verticalAlign == VerticalAlign::Bottom) y += boxHeight - blockHeight;
  const Color& c = command.color;
  for (const TextLine& line : lines_) {
    const std::string_view content = command.text.substr(line.begin, line.end - line.begin);
    const float width = LineWidth(content, pixelSize);
    const float x = AlignedX(command.align, topLeft.x, boxWidth - width);
    if (!content.empty()) {
      FillTextLine(content.data(), static_cast<int>(content.size()), x, y + lineHeight * 0.5f,
                   width, pixelSize, c.r, c.g, c.b, c.a);
    }
    y += lineHeight;
  }
}

}  // namespace zorvella
