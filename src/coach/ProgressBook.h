#pragma once

#include <cstdint>

#include "coach/Mastery.h"
#include "coach/TechniqueTags.h"
#include "core/ProgressRecord.h"

namespace zorvella::coach {

// The learner's progress as the save file holds it and as the coach reasons with it: every
// answer updates the mastery model and the day's totals, and both stay in the record that is
// written.
class ProgressBook {
 public:
  ProgressBook() = default;
  // Reads the model from `record`; techniques it does not know are skipped, techniques it lacks
  // start afresh.
  explicit ProgressBook(Progress record);

  void RecordAnswer(const ProblemTags& tags, bool right, bool hintUsed, double seconds,
                    int32_t day);
  // A finished time-attack run of `digits` (1 to 3) in `time` hundredths: the day's best.
  void RecordTimeAttack(int digits, int32_t time, int32_t day);
  // A finished test series of lesson `lesson` (1 to 7; others are ignored): one more try, and
  // the day of its first pass.
  void RecordTest(int lesson, bool passed, int32_t day);

  const MasteryModel& model() const { return model_; }
  const Progress& record() const { return record_; }

 private:
  // The entry of `day`, added after the last when it is new (the oldest falls away beyond two
  // years). A clock set back writes into the last day rather than out of order.
  DayProgress& Day(int32_t day);
  void WriteModel();

  Progress record_;
  MasteryModel model_;
};

}  // namespace zorvella::coach
