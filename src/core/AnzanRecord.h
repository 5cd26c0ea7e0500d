#pragma once

#include <cstdint>
#include <vector>

namespace zorvella {

// The learner's flash-anzan ladder, kept in AnzanData.xml beside the other files: one entry per
// level, lowest first, with its tests taken and their points. A level counts as passed from its
// best points, so no flag can say otherwise.
struct AnzanLevelRecord {
  int32_t attempts = 0;  // tests finished
  int32_t best = 0;      // points, 0 to 100
  int32_t last = 0;      // the latest test's points
  bool operator==(const AnzanLevelRecord&) const = default;
};

struct AnzanRecord {
  std::vector<AnzanLevelRecord> levels = std::vector<AnzanLevelRecord>(kLevels);
  // The practice's pace, in percent of the level's time: 100 is the test's own speed.
  int32_t pace = 100;
  // Whether a reading aloud shows its phrases as captions too.
  bool captions = true;
  bool operator==(const AnzanRecord&) const = default;

  static constexpr int kLevels = 20;
  static constexpr int32_t kMostPoints = 100;
  // A test of 70 points or more passes; 50 and 60 are a near pass.
  static constexpr int32_t kPassPoints = 70;
  static constexpr int32_t kNearPassPoints = 50;
  // The practice's paces: the test's speed, and slower ones to learn on.
  static constexpr int32_t kSlowestPace = 300;
  static constexpr int32_t kFastestPace = 100;

  bool Passed(int level) const { return levels[level].best >= kPassPoints; }
};

}  // namespace zorvella
