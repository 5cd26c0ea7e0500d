#pragma once

#include "platform/Camera.h"
#include "platform/Math.h"

namespace zorvella {

// Automation speaks of the screen as a person reads it: reference units, origin at the top
// left, y down. The engine's reference space has its origin at the bottom left, y up.
struct ScreenBox {
  float x = 0;  // left
  float y = 0;  // top
  float w = 0;
  float h = 0;
};

inline Vector2 EnginePointFromScreen(Vector2 screen) {
  return {screen.x, Camera::kReferenceHeight - screen.y};
}

inline Vector2 ScreenPointFromEngine(Vector2 engine) {
  return {engine.x, Camera::kReferenceHeight - engine.y};
}

inline ScreenBox ScreenBoxFromEngine(const Rect& rect) {
  return {rect.center.x - rect.size.x * 0.5f,
          Camera::kReferenceHeight - (rect.center.y + rect.size.y * 0.5f), rect.size.x,
          rect.size.y};
}

}  // namespace zorvella
