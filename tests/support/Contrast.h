#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

// How far two colours stand apart to an eye, as web contrast ratios are reckoned: 1 (the same)
// to 21 (black on white).
namespace zorvella::contrast {

inline float Channel(float c) {
  return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

inline float Luminance(Color c) {
  return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b);
}

inline float Ratio(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// `top`, at its opacity, laid over an opaque `below`.
inline Color Over(Color top, Color below) {
  const float a = top.a;
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
          top.b * a + below.b * (1 - a), 1.0f};
}

}  // namespace zorvella::contrast
