#pragma once

#include <optional>
#include <string>

#include "pages/LessonContent.h"

namespace zorvella {

// What is wrong with a worked multiplication or division, at the line to fix.
struct ExampleFault {
  int line = 0;
  std::string message;
};

// Whether the figures of `example` (a product example of `page`) work its problem as the coach
// plans it: the first shows the board the work starts from, each one after makes one planned
// step (a 九九 product added or taken away, or a quotient digit put) with the very moves the
// coach lights, each in the order the coach lights them or with a pair the learner may make
// either way swapped, and the last, without moves, shows the answer. Every figure's board holds
// the work and has its unit point where the method reads the answer. Returns the first fault.
std::optional<ExampleFault> CheckProductExample(const Page& page, const WorkedExample& example);

// "23 × 4", "84 ÷ 4".
std::string DescribeProduct(const LessonProblem::ProductProblem& problem);

}  // namespace zorvella
