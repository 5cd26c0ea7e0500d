/*
 * Keeps what is needed from a frame's draw list to tell how visible an element is. The constructor
 * numbers texts and filled shapes by their place in the list; TextAt or ShapeAt finds an element's
 * number, and Transmission weighs the shapes with higher numbers against it.
 */
#include "hosts/automate/DrawnCovers.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/DrawList.h"

namespace zorvella {
namespace {

float Left(const Rect& r) { return r.center.x - r.size.x * 0.5f; }
float Right(const Rect& r) { return r.center.x + r.size.x * 0.5f; }
float Bottom(const Rect& r) { return r.center.y - r.size.y * 0.5f; }
float Top(const Rect& r) { return r.center.y + r.size.y * 0.5f; }

bool Inside(const Rect& inner, const Rect& outer) {
  return Left(inner) >= Left(outer) && Right(inner) <= Right(outer) &&
         Bottom(inner) >= Bottom(outer) && Top(inner) <= Top(outer);
}

Rect Shrunk(const Rect& r, float dx, float dy) {
  // Keeps the centre and takes dx and dy from both sides, stopping at zero size.
  return {r.center, {std::max(0.0f, r.size.x - 2.0f * dx), std::max(0.0f, r.size.y - 2.0f * dy)}};
}

// The part of `box` on the reference screen; empty (a zero size) when none is.
Rect OnScreen(const Rect& box) {
  const float left = std::max(Left(box), 0.0f);
  const float right = std::min(Right(box), Camera::kReferenceWidth);
  const float bottom = std::max(Bottom(box), 0.0f);
  const float top = std::min(Top(box), Camera::kReferenceHeight);
  if (right <= left || top <= bottom) return {};
  return {{(left + right) * 0.5f, (bottom + top) * 0.5f}, {right - left, top - bottom}};
}

}  // namespace

DrawnCovers::DrawnCovers(const DrawList& list) {
  const std::vector<DrawCommand>& commands = list.commands();
  for (size_t order = 0; order < commands.size(); ++order) {
    const DrawCommand& command = commands[order];
    if (command.kind == DrawKind::Text) {
      // Only the address is kept and later compared, so two labels with equal wording stay
      // distinct. TextAt needs the very buffer that was drawn.
      texts_.push_back({order, command.text.data()});
    } else if ((command.kind == DrawKind::Rect || command.kind == DrawKind::RoundedRect) &&
               command.color.a > 0.0f) {
      const float radius = command.kind == DrawKind::RoundedRect ? command.radius : 0.0f;
      // Alpha is capped at 1 so that 1 - alpha cannot turn negative in Transmission.
      shapes_.push_back({order, command.box, radius, std::min(command.color.a, 1.0f)});
    }
  }
}

std::optional<size_t> DrawnCovers::TextAt(const char* text) const {
  for (const Text& drawn : texts_) {
    if (drawn.characters == text) return drawn.order;
  }
  return std::nullopt;
}

std::optional<size_t> DrawnCovers::ShapeAt(const Rect& box) const {
  for (const Shape& shape : shapes_) {
    if (shape.box == box) return shape.order;
  }
  return std::nullopt;
}

float DrawnCovers::Transmission(size_t order, const Rect& box) const {
  // Clipped first, so a cover the size of the screen also hides a box that sticks out past the
  // edge. A box wholly off the screen counts as uncovered.
  const Rect seen = OnScreen(box);
  if (seen.size.x <= 0.0f || seen.size.y <= 0.0f) return 1.0f;
  float through = 1.0f;
  for (const Shape& shape : shapes_) {
    if (shape.order <= order) continue;
    // A rounded rectangle covers its box but for the corners: the box narrowed by the radius
    // at both sides holds no corner, and neither does the box shortened by it at both ends.
    if (Inside(seen, Shrunk(shape.box, shape.radius, 0.0f)) ||
        Inside(seen, Shrunk(shape.box, 0.0f, shape.radius))) {
      // Covers multiply: two at alpha 0.5 let 0.25 through.
      through *= 1.0f - shape.alpha;
    }
  }
  return through;
}

}  // namespace zorvella
