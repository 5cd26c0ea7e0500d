/*
 * Draws from one Mersenne Twister engine shared by all callers and created on first use, so
 * replaying a seed needs the same order of draws.
 */
#include "platform/Random.h"

#include <random>

namespace zorvella {
namespace {

std::mt19937& Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // This distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>{minInclusive, maxExclusive - 1}(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_real_distribution<float>{minInclusive, maxInclusive}(Engine());
}

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

}  // namespace zorvella
