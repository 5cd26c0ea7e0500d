#pragma once

#include <cstdint>
#include <vector>

#include "core/ExamRecord.h"
#include "problems/ExamFormat.h"
#include "problems/ExamSitting.h"

namespace zorvella::exams {

enum class SittingOutcome { Passed, Failed, Abandoned };

// A sitting of the learner's record as it is shown: its paper, and passed or failed by the
// body's rule, or left halfway.
struct PastSitting {
  const ExamFormat* format = nullptr;
  const ExamSittingRecord* record = nullptr;
  SittingOutcome outcome = SittingOutcome::Failed;
  int points = 0;  // the sections' points added up
};

// The sittings of `record`, newest first, of the level `only` where one is given. A sitting
// whose paper the table does not set, or whose sections are not that paper's, is passed by:
// nothing true can be said of it. The result points into `record`.
std::vector<PastSitting> PastSittings(const ExamRecord& record, const ExamFormat* only = nullptr);

// What is kept of `sitting` on `day`: the points of each section, the time it took, and
// whether it was left halfway.
ExamSittingRecord RecordOf(const ExamSitting& sitting, bool abandoned, int32_t day);

}  // namespace zorvella::exams
