#include "problems/PaperRandom.h"

namespace zorvella::exams {

uint64_t PaperRandom::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int64_t PaperRandom::Between(int64_t minInclusive, int64_t maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(maxInclusive - minInclusive) + 1;
  // Draws past the last whole multiple of the span are drawn again, so no value is favoured.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw = Next();
  while (draw >= limit) draw = Next();
  return minInclusive + static_cast<int64_t>(draw % span);
}

bool PaperRandom::Chance(int numerator, int denominator) {
  return Between(0, denominator - 1) < numerator;
}

}  // namespace zorvella::exams
