#pragma once

#include <string>

#include "core/ExamRecord.h"

namespace zorvella::exams {

// The parent's page's record of the mock exams sat: one row a sitting, newest first, with its
// date, body and level, each section's points, the total, the time taken and whether it passed
// by the body's rule, failed, or was left halfway.
std::string SittingsSectionHtml(const ExamRecord& record, bool japanese);

}  // namespace zorvella::exams
