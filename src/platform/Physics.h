#pragma once

#include "platform/Camera.h"

namespace zorvella {

class BoxCollider;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  float distance = 0.0f;
  Vector3 point;
};

class Physics {
 public:
  // Casts `ray` against every enabled collider of active objects in the scene being stepped,
  // fills `hits` nearest first with at most `maxHits` entries and returns how many it filled.
  static int RaycastNonAlloc(const Ray& ray, RaycastHit* hits, int maxHits);
};

}  // namespace zorvella
