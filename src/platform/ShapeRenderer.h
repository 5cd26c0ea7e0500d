#pragma once

#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/Material.h"

namespace zorvella {

enum class ShapeKind : uint8_t {
  Rect,         // filled rectangle
  RoundedRect,  // filled rectangle with rounded corners of `cornerRadius`
  Ellipse,      // filled ellipse inscribed in the box
  Bicone,       // a double cone seen from the side: a flattened hexagon, lit from above
};

// Draws one flat shape at its object's world position, scaled by the object's world scale.
// The colour is `color` multiplied by the shared material's colour when there is one, so a
// material change recolours every renderer that shares it without touching them.
class ShapeRenderer : public Component {
 public:
  ShapeKind shape = ShapeKind::Rect;
  Vector2 size{1.0f, 1.0f};   // local units
  Vector2 offset;             // the shape's centre relative to the object, local units
  float cornerRadius = 0.0f;  // RoundedRect, local units
  // Bicone: the width of the flat top and bottom (where the rod passes) as a share of the width.
  float flatWidth = 0.3f;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  std::shared_ptr<Material> material;

  // The colour before the groups' opacity: `color` tinted by the material.
  Color BaseColor() const;
  // The shape's box in world (reference) units.
  Rect WorldBox() const;

  void Draw(DrawContext& context) const override;

  // Appends one shape in `box` (reference units) with its final colour; `cornerRadius` is in
  // reference units too. Drawings that are not scene objects of their own (a board figure)
  // draw the same shapes through this.
  static void DrawShape(DrawList& list, ShapeKind shape, const Rect& box, Color base,
                        float cornerRadius = 0.0f, float flatWidth = 0.3f);

 private:
  static void DrawBicone(DrawList& list, const Rect& box, Color base, float flatWidth);
};

}  // namespace zorvella
