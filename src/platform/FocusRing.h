#pragma once

#include "platform/Math.h"

namespace zorvella {

class DrawList;

// The keyboard's focus, drawn round the box of what it is on: a dark band inside a white one,
// so that it shows on the light panels and on the dark board alike, and by its shape, not by a
// colour alone.
namespace FocusRing {
constexpr Color kInner{0.05f, 0.16f, 0.40f, 1.0f};
constexpr Color kOuter{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kInnerWidth = 6.0f;
constexpr float kOuterWidth = 3.0f;
// Clear of the box, so it never covers the caption or the edge it rings.
constexpr float kGap = 4.0f;

void Draw(DrawList& list, const Rect& box, float alpha);
}  // namespace FocusRing

}  // namespace zorvella
