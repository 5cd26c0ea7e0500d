#pragma once

#include <cstdint>

namespace zorvella::exams {

// A seeded random source of its own (SplitMix64), so that a paper's seed gives the same paper
// on every host and compiler: the standard distributions are not the same everywhere.
class PaperRandom {
 public:
  explicit PaperRandom(uint64_t seed) : state_(seed) {}
  // A uniform integer in [minInclusive, maxInclusive]; an empty range gives minInclusive.
  int64_t Between(int64_t minInclusive, int64_t maxInclusive);
  // True with probability numerator / denominator.
  bool Chance(int numerator, int denominator);

 private:
  uint64_t Next();
  uint64_t state_;
};

}  // namespace zorvella::exams
