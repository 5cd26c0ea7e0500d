#include "abacus/BeadLandings.h"

#include <algorithm>
#include <cmath>

#include "abacus/SorobanDama5.h"
#include "abacus/SorobanParts.h"
#include "abacus/sorobanDama1.h"
#include "platform/Transform.h"

namespace zorvella {

std::optional<float> BeadLandings::Step(int column, const SorobanParts& parts, float dt) {
  if (column < 0 || column >= BoardState::kMaxColumns) return std::nullopt;
  Column& state = columns_[static_cast<size_t>(column)];
  bool landed = false;
  float speed = 0.0f;
  bool moving = false;
  for (int k = 0; k < 5; ++k) {
    float height = 0.0f;
    float rest = 0.0f;
    float counted = 0.0f;
    if (k < 4) {
      const sorobanDama1& bead = parts.OneBead(k);
      height = bead.transform().localPosition().y;
      rest = bead.MIN_LOCAL_Y;
      counted = bead.MAX_LOCAL_Y;
    } else {
      height = parts.FiveBead().transform().localPosition().y;
      rest = SorobanDama5::MAX_LOCAL_Y;
      counted = SorobanDama5::MIN_LOCAL_Y;
    }
    const At at = height == rest ? At::Rest : height == counted ? At::Counted : At::Between;
    Bead& bead = state.beads[static_cast<size_t>(k)];
    if (state.seen) {
      if (bead.at == At::Between && at == At::Between && dt > 0.0f) {
        moving = true;
        speed = std::max(speed, std::fabs(height - bead.height) / dt);
      }
      if (bead.at == At::Between && at != At::Between && at != bead.lastEnd) landed = true;
    }
    if (at != At::Between) bead.lastEnd = at;
    bead.at = at;
    bead.height = height;
  }
  if (moving) state.speed = speed;
  const bool first = !state.seen;
  state.seen = true;
  if (first || !landed) return std::nullopt;
  const float strength = std::clamp(state.speed / kFullSpeed, 0.0f, 1.0f);
  state.speed = 0.0f;
  return strength;
}

}  // namespace zorvella
