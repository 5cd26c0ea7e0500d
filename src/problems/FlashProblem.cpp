/*
 * Builds flash problems from independently drawn numbers; the level overload passes its sizes to
 * the checking one, so both refuse bad sizes alike.
 */
#include "problems/FlashProblem.h"

#include <numeric>
#include <stdexcept>
#include <string>

#include "platform/Random.h"
#include "problems/AnzanLadder.h"

namespace zorvella {

int32_t FlashProblem::Sum() const { return std::accumulate(numbers.begin(), numbers.end(), 0); }

FlashProblem CreateFlashProblem(int digits, int count) {
  if (digits < 1 || digits > 6 || count < 1) {
    throw std::invalid_argument("flash problem: " + std::to_string(count) + " numbers of " +
                                std::to_string(digits) + " digits");
  }
  // Ends as the smallest number of that length: 3 digits give 1, 10, 100.
  int lowest = 1;
  for (int i = 1; i < digits; ++i) lowest *= 10;
  FlashProblem problem;
  problem.numbers.reserve(count);
  // Range must exclude its upper bound: for 2 digits, 100 would be too long.
  for (int i = 0; i < count; ++i) problem.numbers.push_back(Random::Range(lowest, lowest * 10));
  return problem;
}

FlashProblem CreateFlashProblem(const AnzanLevel& level) {
  return CreateFlashProblem(level.digits, level.count);
}

}  // namespace zorvella
