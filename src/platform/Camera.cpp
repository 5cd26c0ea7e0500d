#include "platform/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/Scene.h"

namespace zorvella {

Camera& Camera::main() {
  Scene* scene = Scene::Active();
  if (scene == nullptr) throw std::logic_error("Camera::main() outside a scene's Awake or frame");
  return scene->camera();
}

void Camera::SetScreenSize(Vector2 pixels) {
  // A minimised window reports an empty drawable, and a broken one any number; keep mapping as
  // if it had the reference size rather than dividing by zero or by infinity.
  if (!(pixels.x > 0.0f) || !(pixels.y > 0.0f) || std::isinf(pixels.x) || std::isinf(pixels.y)) {
    pixels = {kReferenceWidth, kReferenceHeight};
  }
  screenSize_ = pixels;
  scale_ = std::min(pixels.x / kReferenceWidth, pixels.y / kReferenceHeight);
  offset_ = {(pixels.x - kReferenceWidth * scale_) * 0.5f,
             (pixels.y - kReferenceHeight * scale_) * 0.5f};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
  // On a screen smaller than the reference space a point far past it, as a broken device may
  // report one, lies past the largest float in world units. It is kept at the largest, so that
  // the distance between two points is never infinity minus infinity.
  constexpr float kLargest = std::numeric_limits<float>::max();
  const Vector2 world = (screen - offset_) * (1.0f / scale_);
  return {std::clamp(world.x, -kLargest, kLargest), std::clamp(world.y, -kLargest, kLargest), 0.0f};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const { return world.xy() * scale_ + offset_; }

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Vector3 point = ScreenToWorldPoint(screen);
  return {{point.x, point.y, kEyeZ}, {0.0f, 0.0f, 1.0f}};
}

}  // namespace zorvella
