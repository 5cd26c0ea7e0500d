#pragma once

#include <span>

#include "platform/DrawList.h"

namespace zorvella {

// The reference-space rectangle that a shape command can paint, its line width included.
// Texts are bounded by their box, which a long unwrapped line may overrun: callers that must
// cover every painted pixel treat a changed text as changing the whole frame.
Rect DrawBounds(const DrawCommand& command, std::span<const DrawVertex> vertices);

// Whether two rectangles overlap (touching edges count).
bool Overlaps(const Rect& a, const Rect& b);

}  // namespace zorvella
