/*
 * Keeps the learner's stored record and the mastery model in step. The constructor loads the model
 * from the record; after that each recorded answer updates the model first, copies it back through
 * WriteModel and then adds to the day's totals. Tests and time attacks bypass the model and change
 * only the record. Day entries are found or created through Day, which relies on the list being
 * sorted by day and keeps it so.
 */
#include "coach/ProgressBook.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace zorvella::coach {

namespace {

// A problem left on screen while the child is away counts five minutes at most.
constexpr double kMostSecondsPerAnswer = 300.0;

// Within what a learner can make in a day, as the store holds every day's counts.
int32_t Added(int32_t total, int64_t amount, int32_t most = Progress::kMostDayProblems) {
  // The sum is made in 64 bits, so a total near the 32-bit limit is capped instead of overflowing.
  return static_cast<int32_t>(std::min<int64_t>(total + amount, most));
}

DayProgress DayOf(int32_t day) {
  DayProgress entry;
  entry.day = day;
  return entry;
}

}  // namespace

ProgressBook::ProgressBook(Progress record) : record_(std::move(record)) {
  model_.SetAnswerCount(record_.answers);
  for (const TechniqueProgress& stored : record_.mastery) {
    const int index = TechniqueIndexOfKey(stored.key);
    // Kept as it was read: a technique of a newer table comes back when that table does.
    if (index == kTechniqueCount) {
      unknown_.push_back(stored);
      continue;
    }
    TechniqueMastery& technique = model_.At(index);
    technique.known = static_cast<float>(WithinInterval(stored.known));
    // A negative shown value stands for none stored, and the known value takes its place.
    technique.shown =
        static_cast<float>(WithinInterval(stored.shown < 0.0f ? stored.known : stored.shown));
    technique.attempts = stored.tried;
    technique.right = stored.right;
    technique.lastSeen = stored.lastSeen;
    technique.lastDay = stored.lastDay;
  }
  WriteModel();
}

void ProgressBook::WriteModel() {
  record_.answers = model_.AnswerCount();
  // Cutting back to the known techniques first drops the unknown entries appended by the previous
  // call; without it they would pile up with each answer. It also gives every IndexOf below a slot
  // to write to.
  record_.mastery.resize(kTechniqueCount);
  for (const Technique& technique : Techniques()) {
    const TechniqueMastery& mastery = model_.Of(technique.id);
    TechniqueProgress& stored = record_.mastery[IndexOf(technique.id)];
    stored.key = std::string(technique.key);
    stored.known = mastery.known;
    stored.shown = mastery.shown;
    stored.tried = mastery.attempts;
    stored.right = mastery.right;
    stored.lastSeen = mastery.lastSeen;
    stored.lastDay = mastery.lastDay;
  }
  record_.mastery.insert(record_.mastery.end(), unknown_.begin(), unknown_.end());
}

// The returned reference points into the vector, so it holds only until the next call that inserts
// or erases a day.
DayProgress& ProgressBook::Day(int32_t day) {
  std::vector<DayProgress>& days = record_.days;
  auto at = std::lower_bound(days.begin(), days.end(), day,
                             [](const DayProgress& entry, int32_t d) { return entry.day < d; });
  if (at != days.end() && at->day == day) return *at;
  size_t index = static_cast<size_t>(at - days.begin());
  days.insert(at, DayOf(day));
  if (days.size() > static_cast<size_t>(Progress::kMostDays)) {
    // Beyond two years the oldest day falls away; today's own entry stays, whatever its date.
    const size_t dropped = index == 0 ? 1 : 0;
    days.erase(days.begin() + static_cast<std::ptrdiff_t>(dropped));
    // Erasing an earlier entry shifts the wanted one down: a day inserted at index 5 is at 4 once
    // entry 0 is gone. A day inserted at 0 drops entry 1 instead and stays where it is.
    if (index > dropped) --index;
  }
  return days[index];
}

void ProgressBook::RecordAnswer(const ProblemTags& tags, bool right, bool hintUsed, double seconds,
                                int32_t day) {
  const TechniqueSet techniques = tags.Set();
  // With no evidence from the board, the whole answer becomes a single observation covering all
  // the problem's techniques.
  model_.Update({techniques, right, hintUsed, IsSlowAnswer(seconds, tags.digits)}, day);
  WriteModel();
  CountDay(techniques, right, seconds, day);
}

void ProgressBook::RecordAnswer(const TechniqueSet& techniques,
                                std::span<const Observation> evidence, bool right, double seconds,
                                int32_t day) {
  // The model learns from the evidence alone; the techniques and the overall result feed just the
  // day's counts.
  model_.Update(evidence, day);
  WriteModel();
  CountDay(techniques, right, seconds, day);
}

void ProgressBook::CountDay(const TechniqueSet& techniques, bool right, double seconds,
                            int32_t day) {
  DayProgress& today = Day(day);
  today.problems = Added(today.problems, 1);
  if (right) today.right = Added(today.right, 1);
  // NaN would pass through clamp unchanged, so non-finite times count as 0 first. An answer of
  // 1000 seconds adds 300, and one of 2.5 adds 3.
  const double counted =
      std::isfinite(seconds) ? std::clamp(seconds, 0.0, kMostSecondsPerAnswer) : 0.0;
  today.seconds = Added(today.seconds, std::lround(counted), Progress::kMostDaySeconds);
  // The day holds its technique counts as text, so they are parsed, changed and formatted again
  // for each answer. A technique first met that day is appended at the end.
  std::vector<TechniqueCount> counts = ParseTechniqueCounts(today.techniques);
  for (const Technique& technique : Techniques()) {
    if (!techniques[IndexOf(technique.id)]) continue;
    auto found = std::find_if(counts.begin(), counts.end(),
                              [&](const TechniqueCount& c) { return c.key == technique.key; });
    if (found == counts.end()) {
      counts.push_back({std::string(technique.key), 0, 0});
      found = counts.end() - 1;
    }
    found->tried = Added(found->tried, 1);
    if (right) found->right = Added(found->right, 1);
  }
  today.techniques = FormatTechniqueCounts(counts);
}

void ProgressBook::RecordTest(int lesson, bool passed, int32_t day) {
  if (lesson < 1 || lesson > Progress::kLessons) return;
  std::vector<TestRecord>& tests = record_.tests;
  auto at = std::find_if(tests.begin(), tests.end(),
                         [lesson](const TestRecord& test) { return test.lesson >= lesson; });
  // Stopping at the first lesson not below this one makes the insertion keep the tests in lesson
  // order. The end check must come first, as there is no entry to read there.
  if (at == tests.end() || at->lesson != lesson) at = tests.insert(at, TestRecord{lesson, 0, 0});
  at->tried = Added(at->tried, 1);
  // A passedDay of 0 means not passed yet, so later passes leave the first date alone.
  if (passed && at->passedDay == 0) at->passedDay = day;
}

void ProgressBook::RecordTimeAttack(int digits, int32_t time, int32_t day) {
  if (digits < 1 || digits > 3)
    throw std::out_of_range("time attack of " + std::to_string(digits) + " digits");
  // Leaves before Day is called, so a run without a valid time creates no entry for that day.
  if (time <= 0) return;
  DayProgress& today = Day(day);
  int32_t& best = digits == 1 ? today.best1 : digits == 2 ? today.best2 : today.best3;
  // Here 0 means no run yet. After a best of 4200, a time of 3950 replaces it and a later 4100
  // does not.
  if (best == 0 || time < best) best = time;
}

}  // namespace zorvella::coach
