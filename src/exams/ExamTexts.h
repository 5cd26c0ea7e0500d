#pragma once

#include <cstdint>
#include <string>

#include "problems/ExamFormat.h"

namespace zorvella::exams {

// The names a paper, its list and its results show, in either language.
std::string LevelName(int level, bool japanese);
std::string BodyName(ExamBody body, bool japanese);
// A section's name as the body prints it: 見取算 (A and B where there are two), かけ算, わり算,
// and the mental paper's groups by their problem numbers.
std::string SectionName(const ExamFormat& format, int section, bool japanese);
// A number as the papers print it: thousands grouped by commas, a minus for a row taken away.
std::string PaperNumber(int64_t value);

}  // namespace zorvella::exams
