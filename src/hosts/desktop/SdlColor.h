#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace zorvella {

// A channel of 0 to 1 as a byte; out-of-range values (and not-a-number) are clamped.
inline Uint8 ToByte(float channel) {
  if (!(channel > 0.0f)) return 0;
  return static_cast<Uint8>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

inline SDL_Color ToSdlColor(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace zorvella
