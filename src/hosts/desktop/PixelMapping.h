#pragma once

#include <SDL.h>

#include "platform/Camera.h"

namespace zorvella {

// Reference units (origin bottom-left, y up) to SDL's pixels (origin top-left, y down), with the
// camera's letterbox: the same scale and offset that the engine uses to read touches.
struct PixelMapping {
  float scale = 1.0f;
  Vector2 offset;
  float screenHeight = Camera::kReferenceHeight;

  static PixelMapping FromCamera(const Camera& camera) {
    return {camera.pixelsPerUnit(), camera.screenOffset(), camera.screenSize().y};
  }

  SDL_FPoint operator()(Vector2 p) const {
    return {offset.x + p.x * scale, screenHeight - (offset.y + p.y * scale)};
  }
};

}  // namespace zorvella
