#pragma once

#include <cstdint>
#include <vector>

namespace zorvella {

struct AnzanLevel;

// One flash-anzan problem: the numbers to add, in the order they flash.
struct FlashProblem {
  std::vector<int32_t> numbers;
  int32_t Sum() const;
};

// `count` numbers of exactly `digits` digits each (no leading zero), drawn from the
// platform's random source. Equal neighbours are allowed: the blank between them shows both.
FlashProblem CreateFlashProblem(int digits, int count);
FlashProblem CreateFlashProblem(const AnzanLevel& level);

}  // namespace zorvella
