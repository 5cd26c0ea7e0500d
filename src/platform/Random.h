#pragma once

#include <cstdint>

namespace zorvella {

// The process-wide random source, as an engine has one: uniform draws from half-open ranges,
// seeded from the system's entropy at start; tests seed it to replay a sequence.
class Random {
 public:
  // A uniform integer in [minInclusive, maxExclusive). An empty range gives minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  // A uniform float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static void InitState(uint32_t seed);
};

}  // namespace zorvella
