#pragma once

#include <cstdint>
#include <span>
#include <vector>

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

  // An answer known only by the problem's tags (the board was not watched).
  void RecordAnswer(const ProblemTags& tags, bool right, bool hintUsed, double seconds,
                    int32_t day);
  // An answer with the evidence its rows gave on the board; `techniques` are the problem's.
  void RecordAnswer(const TechniqueSet& techniques, std::span<const Observation> evidence,
                    bool right, double seconds, int32_t day);
  // The answer just recorded on `day` was given on a board faded or gone: it counts among the
  // day's mental arithmetic as well.
  void RecordMental(bool right, int32_t day);
  // A finished time-attack run of `digits` (1 to 3) in `time` hundredths: the day's best.
  void RecordTimeAttack(int digits, int32_t time, int32_t day);
  // A finished test series of lesson `lesson` (1 to 7; others are ignored): one more try, and
  // the day of its first pass.
  void RecordTest(int lesson, bool passed, int32_t day);

  const MasteryModel& model() const { return model_; }
  const Progress& record() const { return record_; }

 private:
  // The entry of `day`, added in its place among the days when it is new, whatever order the
  // days come in (a clock set back or ahead, a time zone crossed); beyond two years the oldest
  // falls away.
  DayProgress& Day(int32_t day);
  void CountDay(const TechniqueSet& techniques, bool right, double seconds, int32_t day);
  void WriteModel();

  Progress record_;
  MasteryModel model_;
  // Stored techniques this build does not know, written back as they were read.
  std::vector<TechniqueProgress> unknown_;
};

}  // namespace zorvella::coach
