#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvella {

// What the learner has done, kept in ProgressData.xml beside the four files of lesson progress,
// settings, rankings and the review prompt, and never any of their data: the estimate of every
// technique and the totals of each day practised. Techniques are stored by their keys, so a
// table that grows or shrinks reads an older file.
struct TechniqueProgress {
  std::string key;
  float known = 0.0f;  // the probability that the technique is known at its next practice
  int32_t tried = 0;
  int32_t right = 0;
  int32_t lastSeen = 0;  // the answer count when it was last practised; 0 = never
  // The probability that it is known from the evidence alone, as a bar shows it; below 0 in a
  // file written before it was kept, which then reads `known`.
  float shown = -1.0f;
  int32_t lastDay = 0;  // the day it was last practised; 0 = never, or not kept
  bool operator==(const TechniqueProgress&) const = default;
};

struct TechniqueCount {
  std::string key;
  int32_t tried = 0;
  int32_t right = 0;
  bool operator==(const TechniqueCount&) const = default;
};

struct DayProgress {
  int32_t day = 0;  // days since 1970-01-01 in the learner's own time zone
  int32_t problems = 0;
  int32_t right = 0;
  int32_t seconds = 0;  // time spent answering
  // The day's best time-attack run of one, two and three digits, in hundredths; 0 = none.
  int32_t best1 = 0;
  int32_t best2 = 0;
  int32_t best3 = 0;
  // Each technique practised that day as "key tried right", the entries separated by commas:
  // two years of days stay a small file.
  std::string techniques;
  bool operator==(const DayProgress&) const = default;
};

// A lesson's test as a parent follows it: how often it was taken and the day it was first
// passed.
struct TestRecord {
  int32_t lesson = 0;     // 1 to Progress::kLessons
  int32_t tried = 0;      // series finished, passed or not
  int32_t passedDay = 0;  // as DayProgress::day; 0 = not passed yet
  bool operator==(const TestRecord&) const = default;
};

struct Progress {
  int32_t answers = 0;  // every answer counted so far
  std::vector<TechniqueProgress> mastery;
  std::vector<DayProgress> days;  // oldest first, one entry per day practised
  std::vector<TestRecord> tests;  // lesson order, one entry per lesson whose test was taken
  bool operator==(const Progress&) const = default;

  // The lessons whose tests are followed: the seven of addition and subtraction and the seven
  // of multiplication and division.
  static constexpr int32_t kLessons = 14;
  // Two years of days; an older day falls away when a new one is added.
  static constexpr int kMostDays = 731;
  // The calendar a day count may name: 1970-01-01 to 9999-12-31.
  static constexpr int32_t kFirstDay = 0;
  static constexpr int32_t kLastDay = 2932896;
  // What a learner can make in one day, far above any real one: an answer every second all day,
  // every second of it, and a time-attack run as long as the stopwatch runs (just past 6000 s).
  static constexpr int32_t kMostDayProblems = 86400;
  static constexpr int32_t kMostDaySeconds = 86400;
  static constexpr int32_t kMostRunTime = 601000;
};

// Adds `from`'s totals to `into`, a day of the same date: counts summed (within a day's bounds),
// the best times the better of both, the techniques' counts summed by key.
void MergeDay(DayProgress& into, const DayProgress& from);

// The entries of a day's techniques. One that does not read as "key tried right" (counts in
// decimal, one space apart) is skipped, and `damaged`, when given, is set.
std::vector<TechniqueCount> ParseTechniqueCounts(std::string_view text, bool* damaged = nullptr);
std::string FormatTechniqueCounts(const std::vector<TechniqueCount>& counts);

}  // namespace zorvella
