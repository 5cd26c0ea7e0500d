#pragma once

#include "platform/Camera.h"

namespace zorvella {

// Reference units (origin bottom-left, y up) to a host's pixels (origin top-left, y down), with
// the camera's letterbox: the same scale and offset that the engine uses to read touches.
struct ScreenMapping {
  float scale = 1.0f;
  Vector2 offset;
  float screenHeight = Camera::kReferenceHeight;

  static ScreenMapping FromCamera(const Camera& camera) {
    return {camera.pixelsPerUnit(), camera.screenOffset(), camera.screenSize().y};
  }

  Vector2 operator()(Vector2 p) const {
    return {offset.x + p.x * scale, screenHeight - (offset.y + p.y * scale)};
  }
};

}  // namespace zorvella
