#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "hosts/desktop/PixelMapping.h"
#include "platform/DrawList.h"

namespace zorvella {

// Turns the shape commands of a draw list into triangles for SDL_RenderGeometry. SDL draws
// triangles with hard, stair-stepped edges, so every shape gets a rim one pixel wide outside
// its outline whose outer vertices are fully transparent: the blend across the rim smooths the
// edge as anti-aliasing would. The rim lies wholly outside, so two shapes that share an edge
// (the halves of a bead) keep their solid parts touching and show no seam of background
// between them. Shapes accumulate until Flush, so a run of shapes is one draw call.
class ShapeBatch {
 public:
  // Width of the feathered rim, in pixels.
  static constexpr float kFeather = 1.0f;

  ShapeBatch();

  // Adds a Rect, RoundedRect, Ellipse, Arc, Polygon or Line command; others are ignored.
  // `listVertices` are the draw list's polygon vertices.
  void Add(const DrawCommand& command, std::span<const DrawVertex> listVertices,
           const PixelMapping& map);
  // Draws what was added and empties the batch.
  void Flush(SDL_Renderer* renderer);

  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  void AddOutlinePoint(Vector2 reference, Color color, const PixelMapping& map);
  void AddRoundedRectOutline(const DrawCommand& command, Color color, const PixelMapping& map);
  void AddEllipseOutline(const DrawCommand& command, Color color, const PixelMapping& map);
  void AddLineOutline(const DrawCommand& command, Color color, const PixelMapping& map);
  void AddArc(const DrawCommand& command, Color color, const PixelMapping& map);
  // Fills the convex outline gathered in outline_, with its feathered rim, and clears it.
  void FillOutline();

  std::vector<SDL_FPoint> outline_;
  std::vector<SDL_Color> outlineColors_;
  std::vector<SDL_FPoint> normals_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace zorvella
