/*
 * Adapts the platform's screen mapping to SDL, so that mapped points can go straight into
 * vertices.
 */
#pragma once

#include <SDL.h>

#include "platform/ScreenMapping.h"

namespace zorvella {

// The screen mapping, giving SDL's point type.
struct PixelMapping : ScreenMapping {
  constexpr PixelMapping() = default;
  constexpr PixelMapping(float scale_, Vector2 offset_, float screenHeight_)
      : ScreenMapping{scale_, offset_, screenHeight_} {}

  static PixelMapping FromCamera(const Camera& camera) {
    const ScreenMapping mapping = ScreenMapping::FromCamera(camera);
    return {mapping.scale, mapping.offset, mapping.screenHeight};
  }

  // Hides the base's call operators, so mapping a Rect needs a plain ScreenMapping, as in
  // ImeSpot::WindowRect.
  SDL_FPoint operator()(Vector2 p) const {
    const Vector2 pixel = ScreenMapping::operator()(p);
    return {pixel.x, pixel.y};
  }
};

}  // namespace zorvella
