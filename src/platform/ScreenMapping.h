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

  // A box in reference units as the host sees it: its top-left corner and its size.
  struct Box {
    Vector2 topLeft;
    Vector2 size;
  };
  Box operator()(const Rect& box) const {
    return {(*this)({box.center.x - box.size.x * 0.5f, box.center.y + box.size.y * 0.5f}),
            box.size * scale};
  }
};

}  // namespace zorvella
