#pragma once

#include "platform/Camera.h"

namespace zorvella {

// Reference units (origin bottom-left, y up) to canvas pixels (origin top-left, y down), with
// the camera's letterbox: the same scale and offset that the engine uses to read touches.
struct CanvasMapping {
  float scale = 1.0f;
  Vector2 offset;
  float canvasHeight = Camera::kReferenceHeight;

  static CanvasMapping FromCamera(const Camera& camera) {
    return {camera.pixelsPerUnit(), camera.screenOffset(), camera.screenSize().y};
  }

  Vector2 operator()(Vector2 p) const {
    return {offset.x + p.x * scale, canvasHeight - (offset.y + p.y * scale)};
  }
};

}  // namespace zorvella
