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

// Shapes with no area, and bad numbers (not a number, infinite, absurdly far), add nothing:
// SDL is never handed coordinates it would have to turn into out-of-range integers.
TEST(ShapeBatchTest, DegenerateAndBadShapesAddNothing) {
  const float nan = std::nanf("");
  const float inf = INFINITY;
  DrawList list;
  DrawCommand& flat = list.AddPolygon(kBrown);  // all on one line
  for (const Vector2 p : {Vector2{0, 0}, Vector2{5, 5}, Vector2{10, 10}}) {
    list.AddVertex(flat, p, kBrown);
  }
  DrawCommand& beyond = list.AddPolygon(kBrown);  // vertices past the end of the list
  beyond.firstVertex = 100;
  beyond.vertexCount = 3;
  struct Bad {
    DrawKind kind;
    Rect box;
    float fill = 1.0f;
    Vector2 to{3.0f, 3.0f};
  };
  const std::vector<Bad> bad = {
      {DrawKind::Line, {}, 1.0f, {3.0f, 3.0f}},   // zero length
      {DrawKind::Arc, {{10, 10}, {8, 8}}, 0.0f},  // nothing filled yet
      {DrawKind::Arc, {{10, 10}, {8, 8}}, nan},    {DrawKind::Arc, {{nan, 10}, {8, 8}}},
      {DrawKind::Rect, {{nan, 10}, {8, 8}}},       {DrawKind::Rect, {{10, 10}, {1e20f, 8}}},
      {DrawKind::Ellipse, {{10, 10}, {inf, inf}}}, {DrawKind::RoundedRect, {{10, 10}, {nan, nan}}},
      {DrawKind::Line, {}, 1.0f, {inf, 3.0f}},
  };
  for (const Bad& b : bad) {
    DrawCommand& command = list.Add(b.kind);
    command.box = b.box;
    command.fill = b.fill;
    command.radius = 2.0f;
    command.thickness = 2.0f;
    command.from = {3.0f, 3.0f};
    command.to = b.to;
    command.color = kBrown;
  }
  ShapeBatch batch;
  for (const DrawCommand& command : list.commands()) batch.Add(command, list.vertices(), kMap);
  EXPECT_TRUE(batch.indices().empty());
  EXPECT_TRUE(batch.vertices().empty());
}

}  // namespace
}  // namespace zorvella
