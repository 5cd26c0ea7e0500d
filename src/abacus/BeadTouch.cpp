#include "abacus/BeadTouch.h"

#include <array>
#include <limits>

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Physics.h"

namespace zorvella {
namespace {

// As many hits as a grab looks at; only the first is compared, the rest keep the cast honest
// about what lies under the finger. On the stack: a grab allocates nothing.
constexpr int kMaxHits = 16;

}  // namespace

int BeadTouch::FindGrabbingTouch(const BoxCollider* collider, int previous, Vector3 beadWorld) {
  const int count = Input::touchCount();
  std::array<RaycastHit, kMaxHits> hits;
  for (int t = 0; t < count; ++t) {
    const Ray ray = Camera::main().ScreenPointToRay(Input::GetTouch(t).position);
    const int hitCount = Physics::RaycastNonAlloc(ray, hits.data(), kMaxHits);
    if (hitCount > 0 && collider && hits[0].collider == collider) return t;
  }
  if (previous >= 0 && previous < count) return previous;
  return NearestTouch(Camera::main().WorldToScreenPoint(beadWorld));
}

int BeadTouch::NearestTouch(Vector2 screen) {
  int nearest = 0;
  float best = std::numeric_limits<float>::max();
  const int count = Input::touchCount();
  for (int t = 0; t < count; ++t) {
    const float distance = (Input::GetTouch(t).position - screen).Length();
    if (distance < best) {
      best = distance;
      nearest = t;
    }
  }
  return nearest;
}

int BeadTouch::IndexOfFinger(int fingerId) {
  const int count = Input::touchCount();
  for (int t = 0; t < count; ++t) {
    if (Input::GetTouch(t).fingerId == fingerId) return t;
  }
  return -1;
}

Vector3 BeadTouch::WorldPoint(Vector2 screen) { return Camera::main().ScreenToWorldPoint(screen); }

}  // namespace zorvella
