#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hosts/desktop/ShapeBatch.h"

namespace zorvella {
namespace {

float DistanceFrom(SDL_FPoint p, SDL_FPoint centre) {
  return std::hypot(p.x - centre.x, p.y - centre.y);
}

// One reference unit per pixel on a 100-pixel-high screen.
constexpr PixelMapping kMap{1.0f, {0.0f, 0.0f}, 100.0f};
constexpr Color kBrown{0.5f, 0.3f, 0.1f, 1.0f};

struct ShapeCase {
  std::string name;
  std::vector<Vector2> polygon;  // empty: use `kind` over the box (40, 50) sized 20 x 20
  DrawKind kind = DrawKind::Polygon;
};

// Whichever way an outline winds, the feathered rim must lie outside the solid shape: each
// outline point gives a solid vertex and, just outside it, a transparent one.
TEST(ShapeBatchTest, FeatheredRimLiesOutsideTheShapeWhicheverWayItWinds) {
  const std::vector<ShapeCase> cases = {
      {"counter-clockwise", {{30, 40}, {50, 40}, {50, 60}, {30, 60}}},
      {"clockwise", {{30, 40}, {30, 60}, {50, 60}, {50, 40}}},
      {"rect", {}, DrawKind::Rect},
      {"rounded rect", {}, DrawKind::RoundedRect},
      {"ellipse", {}, DrawKind::Ellipse},
  };
  const SDL_FPoint centre = kMap({40.0f, 50.0f});
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    if (c.polygon.empty()) {
      DrawCommand& command = list.Add(c.kind);
      command.box = {{40.0f, 50.0f}, {20.0f, 20.0f}};
      command.radius = 4.0f;
      command.color = kBrown;
    } else {
      DrawCommand& polygon = list.AddPolygon(kBrown);
      for (const Vector2 p : c.polygon) list.AddVertex(polygon, p, kBrown);
    }
    ShapeBatch batch;
    batch.Add(list.commands()[0], list.vertices(), kMap);
    const std::vector<SDL_Vertex>& vertices = batch.vertices();
    ASSERT_GE(vertices.size(), 8u);
    ASSERT_EQ(vertices.size() % 2, 0u);
    for (size_t i = 0; i < vertices.size(); i += 2) {
      const SDL_Vertex& solid = vertices[i];
      const SDL_Vertex& rim = vertices[i + 1];
      EXPECT_EQ(solid.color.a, 255);
      EXPECT_EQ(rim.color.a, 0);
      EXPECT_GT(DistanceFrom(rim.position, centre), DistanceFrom(solid.position, centre));
      EXPECT_LT(std::abs(rim.position.x - centre.x), 10.0f + ShapeBatch::kFeather * 1.5f);
    }
    // A fan over n points (n - 2 triangles) and a rim of two triangles per edge.
    const size_t points = vertices.size() / 2;
    EXPECT_EQ(batch.indices().size(), 3 * ((points - 2) + 2 * points));
  }
}

TEST(ShapeBatchTest, DegenerateShapesAddNothing) {
  DrawList list;
  DrawCommand& flat = list.AddPolygon(kBrown);  // all on one line
  for (const Vector2 p : {Vector2{0, 0}, Vector2{5, 5}, Vector2{10, 10}})
    list.AddVertex(flat, p, kBrown);
  DrawCommand& line = list.Add(DrawKind::Line);  // zero length
  line.from = line.to = {3.0f, 3.0f};
  line.thickness = 2.0f;
  DrawCommand& arc = list.Add(DrawKind::Arc);  // nothing filled yet
  arc.box = {{10.0f, 10.0f}, {8.0f, 8.0f}};
  arc.thickness = 2.0f;
  arc.fill = 0.0f;
  DrawCommand& polygon = list.AddPolygon(kBrown);  // vertices beyond the list
  polygon.firstVertex = 100;
  polygon.vertexCount = 3;
  ShapeBatch batch;
  for (const DrawCommand& command : list.commands()) batch.Add(command, list.vertices(), kMap);
  EXPECT_TRUE(batch.indices().empty());
}

}  // namespace
}  // namespace zorvella
