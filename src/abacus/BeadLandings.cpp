#include "abacus/BeadLandings.h"

#include <algorithm>
#include <cmath>

#include "abacus/ColumnBead.h"
#include "abacus/SorobanParts.h"

namespace zorvella {

std::optional<float> BeadLandings::Step(int column, const SorobanParts& parts, float dt) {
  if (column < 0 || column >= BoardState::kMaxColumns) return std::nullopt;
  Column& state = columns_[static_cast<size_t>(column)];
  const bool dragged = parts.InDrag();
  // A finger may carry a bead from one end to the other within one frame step.
  const bool handled = dragged || state.dragged;
  bool landed = false;
  bool sampled = false;
  float speed = 0.0f;
  for (int k = 0; k < ColumnBead::kPerColumn; ++k) {
    const ColumnBead view = ColumnBead::Of(parts, k);
    const float height = view.height();
    const At at = height == view.rest      ? At::Rest
                  : height == view.counted ? At::Counted
                                           : At::Between;
    Bead& bead = state.beads[static_cast<size_t>(k)];
    if (state.seen) {
      // The speed of a real motion: under a finger from step to step, or sliding on its own;
      // a release's snap jumps, and its click takes the speed the finger gave.
      const bool sliding = bead.at == At::Between && at == At::Between;
      if ((dragged && state.dragged) || sliding) {
        if (dt > 0.0f && (sliding || height != bead.height)) {
          sampled = true;
          speed = std::max(speed, std::fabs(height - bead.height) / dt);
        }
      }
      if (at != At::Between && at != bead.lastEnd && (bead.at == At::Between || handled)) {
        landed = true;
      }
    }
    if (at != At::Between) bead.lastEnd = at;
    bead.at = at;
    bead.height = height;
  }
  if (sampled) state.speed = speed;
  const bool first = !state.seen;
  state.seen = true;
  state.dragged = dragged;
  if (first || !landed) return std::nullopt;
  const float strength = std::clamp(state.speed / kFullSpeed, 0.0f, 1.0f);
  state.speed = 0.0f;
  return strength;
}

}  // namespace zorvella
