#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorvella {

// One section's points of a sitting, in the order the paper prints its sections.
struct ExamSectionPoints {
  int32_t points = 0;
  bool operator==(const ExamSectionPoints&) const = default;
};

// One mock grade exam sat on screen: the body by its key ("league", "mental", "federation"), the
// level (級), the points of each section, the seconds used and the local day it was sat. A paper
// left halfway is kept as abandoned; it is neither a pass nor a fail.
struct ExamSittingRecord {
  std::string body;
  int32_t level = 0;
  std::vector<ExamSectionPoints> sections;
  int32_t seconds = 0;
  int32_t day = 0;  // days since 1970-01-01 in the learner's own time zone
  bool abandoned = false;
  bool operator==(const ExamSittingRecord&) const = default;
};

// The learner's sittings, oldest first, kept in ExamData.xml beside the other files. The bounds
// hold every paper of every body with room to spare; the exams' own tests check that they do.
struct ExamRecord {
  std::vector<ExamSittingRecord> sittings;
  bool operator==(const ExamRecord&) const = default;

  // Years of weekly sittings; beyond it the oldest fall away.
  static constexpr size_t kMostSittings = 300;
  static constexpr size_t kMostSections = 3;
  static constexpr int32_t kFewestLevel = 1;
  static constexpr int32_t kMostLevel = 15;
  static constexpr int32_t kMostSectionPoints = 200;
  static constexpr int32_t kMostSeconds = 60 * 60;
};

}  // namespace zorvella
