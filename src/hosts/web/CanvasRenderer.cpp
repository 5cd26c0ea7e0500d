#include "hosts/web/CanvasRenderer.h"

#include <emscripten/emscripten.h>

#include <cstdint>

#include "platform/DrawBounds.h"

namespace zorvella {
namespace {

// clang-format off
// The page's drawing functions live in canvas.js (Module.zvCanvas); these are the C entry
// points to them. Colours are passed as four floats, the final alpha included.
// The last four arguments are the area to draw in reference units (left, bottom, right,
// top), or all zero for the whole frame.
EM_JS(void, CanvasBegin,
      (float scale, float offsetX, float offsetY, float left, float bottom, float right,
       float top),
      { Module.zvCanvas.begin(scale, offsetX, offsetY, left, bottom, right, top); });
// Four floats at `area`: the area being drawn (left, bottom, right, top in reference units),
// which may have grown past the one asked for; the board's, for a whole frame.
EM_JS(void, CanvasDrawnArea, (float* area), { Module.zvCanvas.drawnArea(HEAPF32, area >> 2); });
EM_JS(void, CanvasEnd, (), { Module.zvCanvas.end(); });
EM_JS(void, CanvasRect,
      (int kind, float cx, float cy, float w, float h, float radius, float r, float g, float b,
       float a),
      { Module.zvCanvas.rect(kind, cx, cy, w, h, radius, r, g, b, a); });
EM_JS(void, CanvasArc,
      (float cx, float cy, float w, float h, float thickness, float start, float fill, float r,
       float g, float b, float a),
      { Module.zvCanvas.arc(cx, cy, w, h, thickness, start, fill, r, g, b, a); });
EM_JS(void, CanvasLine,
      (float x0, float y0, float x1, float y1, float thickness, float r, float g, float b, float a),
      { Module.zvCanvas.line(x0, y0, x1, y1, thickness, r, g, b, a); });
// `vertices` points at `count` DrawVertex records: x, y, r, g, b, a as floats. A polygon's
// vertex colours are final, shading and opacity included.
EM_JS(void, CanvasPolygon, (const float* vertices, int count),
      { Module.zvCanvas.polygon(HEAPF32, vertices >> 2, count); });
// clang-format on

static_assert(sizeof(DrawVertex) == 6 * sizeof(float), "canvas.js reads vertices as 6 floats");

enum class RectKind : int { Plain = 0, Rounded = 1, Ellipse = 2 };

void DrawShape(const DrawCommand& command, const DrawList& list) {
  const Rect& box = command.box;
  const Color& c = command.color;
  switch (command.kind) {
    case DrawKind::Rect:
    case DrawKind::RoundedRect:
    case DrawKind::Ellipse: {
      const RectKind kind = command.kind == DrawKind::Rect          ? RectKind::Plain
                            : command.kind == DrawKind::RoundedRect ? RectKind::Rounded
                                                                    : RectKind::Ellipse;
      CanvasRect(static_cast<int>(kind), box.center.x, box.center.y, box.size.x, box.size.y,
                 command.radius, c.r, c.g, c.b, c.a);
      break;
    }
    case DrawKind::Arc:
      CanvasArc(box.center.x, box.center.y, box.size.x, box.size.y, command.thickness,
                command.startAngle, command.fill, c.r, c.g, c.b, c.a);
      break;
    case DrawKind::Line:
      CanvasLine(command.from.x, command.from.y, command.to.x, command.to.y, command.thickness, c.r,
                 c.g, c.b, c.a);
      break;
    case DrawKind::Polygon: {
      const auto& vertices = list.vertices();
      if (command.vertexCount < 3 ||
          static_cast<uint64_t>(command.firstVertex) + command.vertexCount > vertices.size()) {
        return;  // a malformed outline draws nothing
      }
      CanvasPolygon(&vertices[command.firstVertex].position.x,
                    static_cast<int>(command.vertexCount));
      break;
    }
    case DrawKind::Text:
      break;
  }
}

}  // namespace

void CanvasRenderer::Draw(const DrawList& list, const ScreenMapping& map, const Rect* area) {
  // Anti-aliased edges reach a little past a shape's bounds.
  constexpr float kEdge = 2.0f;
  Rect clip;
  if (area != nullptr) {
    clip = {area->center, area->size + Vector2{2.0f * kEdge, 2.0f * kEdge}};
    const Vector2 half = clip.size * 0.5f;
    CanvasBegin(map.scale, map.offset.x, map.offset.y, clip.center.x - half.x,
                clip.center.y - half.y, clip.center.x + half.x, clip.center.y + half.y);
  } else {
    CanvasBegin(map.scale, map.offset.x, map.offset.y, 0.0f, 0.0f, 0.0f, 0.0f);
  }
  // left, bottom, right, top
  float drawn[4];
  CanvasDrawnArea(drawn);
  if (area != nullptr) {
    clip = {{(drawn[0] + drawn[2]) * 0.5f, (drawn[1] + drawn[3]) * 0.5f},
            {drawn[2] - drawn[0] + 2.0f * kEdge, drawn[3] - drawn[1] + 2.0f * kEdge}};
  }
  const Vector2 topLeft = map({drawn[0], drawn[3]});
  const Vector2 bottomRight = map({drawn[2], drawn[1]});
  texts_.BeginFrame({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
  for (const DrawCommand& command : list.commands()) {
    if (command.kind == DrawKind::Text) {
      texts_.Draw(command, map);
    } else if (area == nullptr || Overlaps(DrawBounds(command, list.vertices()), clip)) {
      DrawShape(command, list);
    }
  }
  CanvasEnd();
}

}  // namespace zorvella
