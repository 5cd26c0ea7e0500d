#include "abacus/BeadReach.h"

#include <cmath>
#include <limits>

#include "abacus/Soroban.h"
#include "abacus/SorobanDama5.h"
#include "abacus/SorobanParts.h"
#include "abacus/sorobanDama1.h"
#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"

namespace zorvella {
namespace {

// How far `point` lies outside the box of the bead's collider (0 inside), and how far outside
// it horizontally alone.
struct Gap {
  float distance = std::numeric_limits<float>::max();
  float across = std::numeric_limits<float>::max();
};

Gap GapTo(const Component& bead, Vector2 point) {
  const auto* collider = bead.GetComponent<BoxCollider>();
  if (collider == nullptr || !collider->enabled) return {};
  Vector3 min;
  Vector3 max;
  collider->WorldBounds(min, max);
  const float dx = std::fmax(0.0f, std::fmax(min.x - point.x, point.x - max.x));
  const float dy = std::fmax(0.0f, std::fmax(min.y - point.y, point.y - max.y));
  return {std::sqrt(dx * dx + dy * dy), dx};
}

}  // namespace

void BeadReach::OnPointerDown(const PointerEventData& pointer) {
  const auto* board = Soroban ? Soroban->GetComponent<zorvella::Soroban>() : nullptr;
  if (board == nullptr) return;

  // The column under the finger: the one whose beads are nearest across.
  int column = -1;
  // Within the reach, the nearer wins; a tie keeps the first.
  float across = kReach + 1e-3f;
  for (int c = 0; c < board->ColumnCount(); ++c) {
    const float gap = GapTo(board->Column(c).FiveBead(), pointer.position).across;
    if (gap < across) {
      across = gap;
      column = c;
    }
  }
  if (column < 0) return;

  SorobanParts& parts = board->Column(column);
  Component* nearest = nullptr;
  float best = kReach + 1e-3f;
  for (int k = 0; k < 5; ++k) {
    Component& bead = k < 4 ? static_cast<Component&>(parts.OneBead(k)) : parts.FiveBead();
    const float distance = GapTo(bead, pointer.position).distance;
    if (distance < best) {
      best = distance;
      nearest = &bead;
    }
  }
  if (auto* one = dynamic_cast<sorobanDama1*>(nearest)) {
    one->GrabWith(pointer.touchIndex);
  } else if (auto* five = dynamic_cast<SorobanDama5*>(nearest)) {
    five->GrabWith(pointer.touchIndex);
  }
}

}  // namespace zorvella
