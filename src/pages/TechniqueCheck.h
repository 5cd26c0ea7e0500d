#pragma once

#include <optional>
#include <string>

#include "pages/LessonContent.h"

namespace zorvella {

// Whether a worked example really needs the technique it claims, judged as the lesson problems
// judge their rows: the example's start is the first row, its operand the second, and the
// second row's digit operations must show the technique (and, for the plain complements, no
// more than it). Returns what is wrong, or nothing.
std::optional<std::string> CheckTechnique(const WorkedExample& example);

}  // namespace zorvella
