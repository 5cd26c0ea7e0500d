#include "platform/Physics.h"

#include <cmath>
#include <limits>

#include "platform/BoxCollider.h"
#include "platform/Scene.h"

namespace zorvella {
namespace {

// Slab test: the distance along `ray` at which it enters the box, if it hits it in front of
// the origin (an origin inside the box hits at distance 0).
bool Intersect(const Ray& ray, Vector3 min, Vector3 max, float& distance) {
  float enter = 0.0f;
  float leave = std::numeric_limits<float>::infinity();
  const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float lo[3] = {min.x, min.y, min.z};
  const float hi[3] = {max.x, max.y, max.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0.0f) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
      continue;
    }
    float near = (lo[axis] - origin[axis]) / direction[axis];
    float far = (hi[axis] - origin[axis]) / direction[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return false;
  }
  distance = enter;
  return true;
}

// Inserts `hit` into the sorted `hits[0, count)`, keeping at most `capacity`. Equal distances
// keep scene order, so the result does not depend on how the sort breaks ties.
void InsertSorted(RaycastHit* hits, int& count, int capacity, const RaycastHit& hit) {
  int at = count;
  while (at > 0 && hits[at - 1].distance > hit.distance) --at;
  if (at >= capacity) return;
  const int last = count < capacity ? count : capacity - 1;
  for (int i = last; i > at; --i) hits[i] = hits[i - 1];
  hits[at] = hit;
  if (count < capacity) ++count;
}

}  // namespace

int Physics::RaycastNonAlloc(const Ray& ray, RaycastHit* hits, int maxHits) {
  Scene* scene = Scene::Active();
  if (scene == nullptr || hits == nullptr || maxHits <= 0) return 0;
  int count = 0;
  for (BoxCollider* collider : scene->colliders()) {
    if (!collider->enabled || !collider->gameObject().activeInHierarchy()) continue;
    Vector3 min;
    Vector3 max;
    collider->WorldBounds(min, max);
    float distance = 0.0f;
    if (Intersect(ray, min, max, distance)) {
      InsertSorted(hits, count, maxHits,
                   {collider, distance, ray.origin + ray.direction * distance});
    }
  }
  return count;
}

}  // namespace zorvella
