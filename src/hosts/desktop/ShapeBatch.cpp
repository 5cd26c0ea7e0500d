/*
 * Turns shapes into coloured triangles gathered in one vertex and one index array, which Flush
 * sends to SDL in a single call. Most shapes first become an outline in pixels, which FillOutline
 * fills and surrounds with a rim fading to transparent; arcs write their triangles directly.
 * Triangles keep the order in which shapes were added, so later ones cover earlier ones. Anything
 * drawn by other means must be preceded by a Flush to keep its place in that order.
 */
#include "hosts/desktop/ShapeBatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "hosts/desktop/SdlColor.h"

namespace zorvella {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Curves are cut into segments about this many pixels long.
constexpr float kSegmentPixels = 3.0f;
constexpr size_t kReservedVertices = 8192;

// A shape reaching farther than this from the origin, in pixels (or not a number), is bad data:
// it is dropped rather than handed to SDL, whose rasterisers turn coordinates into integers.
constexpr float kMaxPixelCoordinate = 1.0e7f;

// Comparisons with not-a-number are false, so such points fail as well.
bool InRange(SDL_FPoint p) {
  return std::abs(p.x) < kMaxPixelCoordinate && std::abs(p.y) < kMaxPixelCoordinate;
}

// Keeps the colour and drops only the alpha, so a fading edge does not darken towards black.
SDL_Color Transparent(SDL_Color color) { return {color.r, color.g, color.b, 0}; }

SDL_FPoint Minus(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }
SDL_FPoint Along(SDL_FPoint p, SDL_FPoint direction, float distance) {
  return {p.x + direction.x * distance, p.y + direction.y * distance};
}

// The unit vector along `v`, or zero for a vector too short to have a direction.
SDL_FPoint Normalized(SDL_FPoint v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  if (length < 1e-6f) return {0.0f, 0.0f};
  return {v.x / length, v.y / length};
}

// Example: a length of 62.8 pixels gives 20.9, rounded up to 21 segments. The limits are applied
// before the cast, because converting a float too large for int is undefined.
int SegmentsFor(float pixelLength, int minimum, int maximum) {
  const float segments = std::ceil(pixelLength / kSegmentPixels);
  if (!(segments > static_cast<float>(minimum))) return minimum;  // not a number, too few
  if (segments > static_cast<float>(maximum)) return maximum;
  return static_cast<int>(segments);
}

}  // namespace

ShapeBatch::ShapeBatch() {
  vertices_.reserve(kReservedVertices);
  indices_.reserve(kReservedVertices * 3);
  outline_.reserve(512);
  outlineColors_.reserve(512);
  normals_.reserve(512);
}

void ShapeBatch::Add(const DrawCommand& command, std::span<const DrawVertex> listVertices,
                     const PixelMapping& map) {
  const Color color = command.color;
  const Vector2 half = command.box.size * 0.5f;
  const Vector2 c = command.box.center;
  switch (command.kind) {
    case DrawKind::Rect:
      AddOutlinePoint({c.x - half.x, c.y - half.y}, color, map);
      AddOutlinePoint({c.x + half.x, c.y - half.y}, color, map);
      AddOutlinePoint({c.x + half.x, c.y + half.y}, color, map);
      AddOutlinePoint({c.x - half.x, c.y + half.y}, color, map);
      break;
    case DrawKind::RoundedRect:
      AddRoundedRectOutline(command, color, map);
      break;
    case DrawKind::Ellipse:
      AddEllipseOutline(command, color, map);
      break;
    case DrawKind::Polygon: {
      // Both values are cut to the list: with 10 vertices, a first of 8 and a count of 5 leave 2,
      // and a first of 12 leaves none.
      const size_t first = std::min<size_t>(command.firstVertex, listVertices.size());
      const size_t count = std::min<size_t>(command.vertexCount, listVertices.size() - first);
      for (const DrawVertex& vertex : listVertices.subspan(first, count)) {
        // A polygon's vertex colours are final, shading and opacity included.
        AddOutlinePoint(vertex.position, vertex.color, map);
      }
      break;
    }
    case DrawKind::Line:
      AddLineOutline(command, color, map);
      break;
    case DrawKind::Arc:
      AddArc(command, color, map);
      // Leaves without FillOutline, as a ring is not convex and brings its own rims.
      return;
    case DrawKind::Text:
      return;
  }
  // Every other kind is a convex outline.
  FillOutline();
}

// Keeps outline_ and outlineColors_ the same length, since FillOutline reads them by one index.
void ShapeBatch::AddOutlinePoint(Vector2 reference, Color color, const PixelMapping& map) {
  outline_.push_back(map(reference));
  outlineColors_.push_back(ToSdlColor(color));
}

void ShapeBatch::AddRoundedRectOutline(const DrawCommand& command, Color color,
                                       const PixelMapping& map) {
  const Vector2 half = command.box.size * 0.5f;
  const Vector2 c = command.box.center;
  // A radius over half the shorter side is cut: a 100 x 40 box with radius 30 gets 20, which makes
  // its short ends half circles.
  const float radius = std::clamp(command.radius, 0.0f, std::min(half.x, half.y));
  // A quarter circle of 18 pixels radius is 28.3 long and gets 10 segments.
  const int segments = SegmentsFor(radius * map.scale * std::numbers::pi_v<float> * 0.5f, 2, 16);
  // The four corner arcs counter-clockwise from the top right, each a quarter turn.
  const Vector2 centres[4] = {{c.x + half.x - radius, c.y + half.y - radius},
                              {c.x - half.x + radius, c.y + half.y - radius},
                              {c.x - half.x + radius, c.y - half.y + radius},
                              {c.x + half.x - radius, c.y - half.y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    // Both ends of the arc are included; the straight sides come from joining one corner's last
    // point to the next corner's first.
    for (int k = 0; k <= segments; ++k) {
      const float angle =
          (static_cast<float>(corner) + static_cast<float>(k) / segments) * kTwoPi * 0.25f;
      AddOutlinePoint({centres[corner].x + std::cos(angle) * radius,
                       centres[corner].y + std::sin(angle) * radius},
                      color, map);
    }
  }
}

void ShapeBatch::AddEllipseOutline(const DrawCommand& command, Color color,
                                   const PixelMapping& map) {
  const Vector2 radii = command.box.size * 0.5f;
  // The larger radius stands for both, so a flat ellipse gets more points than needed rather than
  // too few. A radius of 100 pixels asks for 210 segments and is held at 128.
  const int segments = SegmentsFor(kTwoPi * std::max(radii.x, radii.y) * map.scale, 12, 128);
  // Stops before a full turn, as the outline closes itself and a repeated first point would make
  // an edge without length.
  for (int k = 0; k < segments; ++k) {
    const float angle = kTwoPi * static_cast<float>(k) / segments;
    AddOutlinePoint({command.box.center.x + std::cos(angle) * radii.x,
                     command.box.center.y + std::sin(angle) * radii.y},
                    color, map);
  }
}

void ShapeBatch::AddLineOutline(const DrawCommand& command, Color color, const PixelMapping& map) {
  // Works in pixels from here on, so that the width can be compared with one pixel.
  const SDL_FPoint from = map(command.from);
  const SDL_FPoint to = map(command.to);
  const SDL_FPoint direction = Normalized(Minus(to, from));
  // Leaves the outline empty, which FillOutline discards.
  if (direction.x == 0.0f && direction.y == 0.0f) return;
  // A line thinner than a pixel is drawn one pixel wide and correspondingly fainter.
  const float width = command.thickness * map.scale;
  // Example: a width of 0.5 pixels turns an alpha of 0.8 into 0.4, and the line is drawn 1 pixel
  // wide.
  if (width < 1.0f) color.a *= std::max(width, 0.0f);
  const float half = std::max(width, 1.0f) * 0.5f;
  const SDL_FPoint across{-direction.y, direction.x};
  const SDL_Color sdl = ToSdlColor(color);
  for (const SDL_FPoint p : {Along(from, across, half), Along(to, across, half),
                             Along(to, across, -half), Along(from, across, -half)}) {
    outline_.push_back(p);
    outlineColors_.push_back(sdl);
  }
}

void ShapeBatch::AddArc(const DrawCommand& command, Color color, const PixelMapping& map) {
  // Written as negated comparisons so that not-a-number is refused too.
  if (!(command.fill > 0.0f) || !(command.thickness > 0.0f)) return;
  const float fill = std::min(command.fill, 1.0f);
  const Vector2 outer = command.box.size * 0.5f;
  // A ring thicker than its radius closes at the centre and becomes a disc or a sector of one.
  const Vector2 inner{std::max(outer.x - command.thickness, 0.0f),
                      std::max(outer.y - command.thickness, 0.0f)};
  const float sweep = fill * kTwoPi;
  // Example: a quarter ring with an outer radius of 100 pixels is 157.1 long and gets 53 segments,
  // hence 54 columns of four vertices.
  const int segments = SegmentsFor(sweep * std::max(outer.x, outer.y) * map.scale, 4, 128);
  const SDL_Color solid = ToSdlColor(color);
  const SDL_Color clear = Transparent(solid);
  // Four rings of vertices: transparent outside, solid outer edge, solid inner edge,
  // transparent inside; the ends of a partial ring are left hard.
  const int base = static_cast<int>(vertices_.size());
  for (int k = 0; k <= segments; ++k) {
    const float angle = command.startAngle + sweep * static_cast<float>(k) / segments;
    const Vector2 unit{std::cos(angle), std::sin(angle)};
    const SDL_FPoint o =
        map({command.box.center.x + unit.x * outer.x, command.box.center.y + unit.y * outer.y});
    const SDL_FPoint i =
        map({command.box.center.x + unit.x * inner.x, command.box.center.y + unit.y * inner.y});
    // Taken from the mapped points, so it is right whichever way the mapping turns the y axis.
    const SDL_FPoint outward = Normalized(Minus(o, i));
    vertices_.push_back({Along(o, outward, kFeather), clear, {}});
    vertices_.push_back({o, solid, {}});
    vertices_.push_back({i, solid, {}});
    vertices_.push_back({Along(i, outward, -kFeather), clear, {}});
  }
  // Checked here because arcs bypass FillOutline. No indices have been added yet, so cutting the
  // vertices back removes the whole shape.
  if (!std::all_of(vertices_.begin() + base, vertices_.end(),
                   [](const SDL_Vertex& v) { return InRange(v.position); })) {
    vertices_.resize(static_cast<size_t>(base));
    return;
  }
  for (int k = 0; k < segments; ++k) {
    // a and b are the first vertices of two neighbouring columns. The three rows between them are
    // the outer fade, the solid band and the inner fade, each a quad of two triangles.
    const int a = base + k * 4;
    const int b = a + 4;
    for (int row = 0; row < 3; ++row) {
      indices_.insert(indices_.end(),
                      {a + row, b + row, b + row + 1, a + row, b + row + 1, a + row + 1});
    }
  }
}

// Consumes the outline: every path leaves outline_ and outlineColors_ empty for the next shape.
// The fill is a fan from the first point, so the outline must be convex.
void ShapeBatch::FillOutline() {
  const size_t count = outline_.size();
  // The shoelace sum, whose sign tells the winding. Doubles keep the products of large coordinates
  // from swallowing a small area.
  double twiceArea = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const SDL_FPoint p = outline_[i];
    const SDL_FPoint q = outline_[(i + 1) % count];
    twiceArea += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  // Drops outlines without an area, including an empty one; the negated comparison also catches a
  // sum that is not a number.
  if (count < 3 || !(std::abs(twiceArea) >= 1e-6) ||
      !std::all_of(outline_.begin(), outline_.end(), InRange)) {
    outline_.clear();
    outlineColors_.clear();
    return;
  }
  // Outward edge normals whichever way the outline winds.
  const float side = twiceArea > 0.0 ? 1.0f : -1.0f;
  normals_.clear();
  for (size_t i = 0; i < count; ++i) {
    const SDL_FPoint d = Normalized(Minus(outline_[(i + 1) % count], outline_[i]));
    normals_.push_back({d.y * side, -d.x * side});
  }
  const int base = static_cast<int>(vertices_.size());
  for (size_t i = 0; i < count; ++i) {
    // The mitred vertex normal: the mean of the two edge normals, lengthened so the rim keeps
    // its width at a corner, within a limit for very sharp corners.
    const SDL_FPoint a = normals_[(i + count - 1) % count];
    const SDL_FPoint b = normals_[i];
    SDL_FPoint n{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    const float lengthSquared = n.x * n.x + n.y * n.y;
    if (lengthSquared > 1e-6f) {
      // At a right angle the mean of (0, -1) and (1, 0) is (0.5, -0.5), its squared length 0.5 and
      // the stretch 2, giving (1, -1): one feather out from each edge. The limit of 100 keeps the
      // result at most 10 feathers long.
      const float stretch = std::min(1.0f / lengthSquared, 100.0f);
      n = {n.x * stretch, n.y * stretch};
    }
    // Vertices go in pairs: outline point i is at base + 2i and its transparent rim point right
    // after it. The index sums below depend on this layout.
    vertices_.push_back({outline_[i], outlineColors_[i], {}});
    vertices_.push_back({Along(outline_[i], n, kFeather), Transparent(outlineColors_[i]), {}});
  }
  for (size_t i = 1; i + 1 < count; ++i) {
    // The fan uses only the even, solid vertices. A rectangle gives the triangles 0, 2, 4 and 0,
    // 4, 6, counted from base.
    indices_.insert(indices_.end(),
                    {base, base + static_cast<int>(2 * i), base + static_cast<int>(2 * (i + 1))});
  }
  for (size_t i = 0; i < count; ++i) {
    const int inner = base + static_cast<int>(2 * i);
    // The remainder joins the last point to the first, closing the rim.
    const int next = base + static_cast<int>(2 * ((i + 1) % count));
    // One rim quad per edge; a rectangle thus ends up with 8 vertices and 2 + 8 = 10 triangles.
    indices_.insert(indices_.end(), {inner, inner + 1, next + 1, inner, next + 1, next});
  }
  outline_.clear();
  outlineColors_.clear();
}

void ShapeBatch::Flush(SDL_Renderer* renderer) {
  if (!indices_.empty()) {
    // With no texture, the vertex colours alone decide what is drawn.
    SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  // Indices count from the start of vertices_, so both arrays must be emptied together; their
  // memory stays reserved for the next batch.
  vertices_.clear();
  indices_.clear();
}

}  // namespace zorvella
