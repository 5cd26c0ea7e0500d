#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/TextLayout.h"

namespace zorvella {

enum class DrawKind {
  Rect,         // filled rectangle: box
  RoundedRect,  // filled rectangle with corner radius `radius`
  Ellipse,      // filled ellipse inscribed in box
  Arc,      // ring inscribed in box, `thickness` wide, from `startAngle` sweeping `fill` of a turn
  Polygon,  // convex polygon: vertices [firstVertex, firstVertex + vertexCount) in outline order
  Line,     // segment from `from` to `to`, `thickness` wide
  Text,     // `text` laid out in box with `align`, `fontSize`, `wrap`, `marks` and `caret`
};

enum class HorizontalAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

struct DrawVertex {
  Vector2 position;
  Color color;

  constexpr bool operator==(const DrawVertex&) const = default;
};

// One drawing command in reference units (720 × 1280, origin bottom-left, y up). `color`
// carries the final alpha: the element's own alpha multiplied by every group above it.
struct DrawCommand {
  DrawKind kind = DrawKind::Rect;
  Rect box;
  Color color;
  float radius = 0.0f;
  float thickness = 0.0f;
  float startAngle = 0.0f;  // radians, counter-clockwise from +x
  float fill = 1.0f;        // fraction of a turn for Arc, 0 to 1
  Vector2 from;
  Vector2 to;
  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;
  // Text points into the label that drew it; valid until the next frame step.
  std::string_view text;
  float fontSize = 0.0f;
  HorizontalAlign align = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  // How the text's marks are taken (see TextLayout.h): as written unless a label says so.
  TextMarks marks = TextMarks::Literal;
  // A text cursor right after the last character (at the box's start when the text is empty).
  bool caret = false;

  bool operator==(const DrawCommand&) const = default;
};

// The frame's drawing as plain data, in back-to-front order. Hosts only translate it; clearing
// keeps the storage, so producing the list in the steady state allocates nothing.
class DrawList {
 public:
  void Clear() {
    commands_.clear();
    vertices_.clear();
  }

  DrawCommand& Add(DrawKind kind) {
    commands_.emplace_back();
    commands_.back().kind = kind;
    return commands_.back();
  }
  // Starts a polygon; append its outline with AddVertex.
  DrawCommand& AddPolygon(Color color) {
    DrawCommand& command = Add(DrawKind::Polygon);
    command.color = color;
    command.firstVertex = static_cast<uint32_t>(vertices_.size());
    return command;
  }
  void AddVertex(DrawCommand& polygon, Vector2 position, Color color) {
    vertices_.push_back({position, color});
    ++polygon.vertexCount;
  }

  const std::vector<DrawCommand>& commands() const { return commands_; }
  const std::vector<DrawVertex>& vertices() const { return vertices_; }

  // Same commands, same vertices, same texts: a host need not present the frame again.
  bool operator==(const DrawList&) const = default;

 private:
  std::vector<DrawCommand> commands_;
  std::vector<DrawVertex> vertices_;
};

}  // namespace zorvella
