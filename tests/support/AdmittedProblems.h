#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "problems/GenerationRule.h"

namespace zorvella {

// The values of one problem's rows, row 0 first.
using ProblemValues = std::vector<int32_t>;

// Every problem the rule's sizes allow (first row added, running totals never below 0),
// filtered by the rule itself: the set its generator can return. Small rule sets only: lesson 4
// has 81 570.
std::set<ProblemValues> EnumerateAdmitted(const LessonProblem::GenerationRule& rule);

}  // namespace zorvella
