#pragma once

#include "platform/Math.h"

namespace zorvella {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
};

// The orthographic camera over the 720 × 1280 reference space. The host's screen is mapped to
// it keeping the aspect ratio (letterboxed); depth 0 is the plane of the UI and the board, so a
// screen point at depth 0 is the world point under the finger. The camera looks along +z from
// z = -1000: a smaller z is nearer.
class Camera {
 public:
  static constexpr float kReferenceWidth = 720.0f;
  static constexpr float kReferenceHeight = 1280.0f;
  static constexpr float kEyeZ = -1000.0f;

  // The camera of the scene being stepped.
  static Camera& main();

  void SetScreenSize(Vector2 pixels);
  Vector2 screenSize() const { return screenSize_; }

  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToScreenPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  // Pixels per reference unit, and where the reference space's origin lies on the screen.
  float pixelsPerUnit() const { return scale_; }
  Vector2 screenOffset() const { return offset_; }

 private:
  Vector2 screenSize_{kReferenceWidth, kReferenceHeight};
  float scale_ = 1.0f;
  Vector2 offset_;
};

}  // namespace zorvella
