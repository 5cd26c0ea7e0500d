#pragma once

#include <cstdlib>

namespace zorvella {

// One finger movement on one rod: `amount` 1 to 4 moves that many one-beads to the bar, 5 the
// five-bead; a negative amount moves them away from it. Rod 0 is the units rod.
struct BeadMove {
  int rod = 0;
  int amount = 0;

  bool operator==(const BeadMove&) const = default;

  bool five() const { return amount == 5 || amount == -5; }
  // Towards the bar (入れる) rather than away from it (払う).
  bool toBar() const { return amount > 0; }
  // One-beads moved; 1 for the five-bead.
  int count() const { return five() ? 1 : std::abs(amount); }
};

}  // namespace zorvella
