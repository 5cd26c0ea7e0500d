#include "core/SaveFileRepair.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>

namespace zorvella {
namespace {

using Store = ApplicationData;

// The ranges the settings window steps through; a board scaled by 0 or by millions, or moved off
// the screen, is no appearance anyone chose.
constexpr int32_t kSmallestScale = 5;
constexpr int32_t kLargestScale = 10;
constexpr int32_t kFurthestPosition = 100;
constexpr int32_t kPositionStep = 10;
constexpr int32_t kMostPracticeRuns = 5;

// The lesson has been worked on, which only an open lesson can be.
bool HasProgress(const Store::LessonState& lesson) {
  return lesson.explainFinished || lesson.practiceCnt > 0 || lesson.practiceFinished ||
         lesson.lessonFinished;
}

std::string Number(float value) {
  if (std::isnan(value)) return "NaN";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  return buffer;
}

void Clamp(int32_t& value, int32_t smallest, int32_t largest, const std::string& where,
           XmlNotes& notes) {
  const int32_t clamped = std::clamp(value, smallest, largest);
  if (clamped == value) return;
  notes.push_back(where + ": " + std::to_string(value) + " is outside " + std::to_string(smallest) +
                  ".." + std::to_string(largest) + "; " + std::to_string(clamped) + " is used");
  value = clamped;
}

// 0..1, and a channel that is not a number at all takes the default colour's.
void ClampChannel(float& channel, float fallback, const std::string& where, XmlNotes& notes) {
  const float clamped = std::isnan(channel) ? fallback : std::clamp(channel, 0.0f, 1.0f);
  if (clamped == channel) return;
  notes.push_back(where + ": " + Number(channel) + " is outside 0..1; " + Number(clamped) +
                  " is used");
  channel = clamped;
}

// A list of lessons each opened by the test of the one before: `path` names its entries in the
// notes, and the first is open from the start when `firstOpen`, else only by what opens it
// from outside the list.
void RepairLessons(std::vector<Store::LessonState>& lessons, const std::string& path,
                   bool firstOpen, const XmlUnread& unread, XmlNotes& notes) {
  const auto where = [&path](size_t i) { return path + "[" + std::to_string(i) + "]"; };
  for (size_t i = 0; i < lessons.size(); ++i) {
    Clamp(lessons[i].practiceCnt, 0, kMostPracticeRuns, where(i) + "/practiceCnt", notes);
  }
  // First what the others tell of each field the file lost.
  for (size_t i = 0; i < lessons.size(); ++i) {
    Store::LessonState& lesson = lessons[i];
    const auto lost = [&](const char* field) { return unread.count(where(i) + "/" + field) > 0; };
    const auto recompute = [&](bool& field, bool value, const char* name, const char* because) {
      if (!lost(name) || field == value) return;
      field = value;
      notes.push_back(where(i) + "/" + name + ": " + (value ? "true" : "false") + " is used, " +
                      because);
    };
    if (lost("practiceCnt") && !lost("practiceFinished") && lesson.practiceFinished) {
      lesson.practiceCnt = kMostPracticeRuns;
      notes.push_back(where(i) + "/practiceCnt: " + std::to_string(kMostPracticeRuns) +
                      " is used, as the practice is finished");
    }
    recompute(lesson.practiceFinished, lesson.practiceCnt == kMostPracticeRuns, "practiceFinished",
              "from the practice count");
    // Practice opens only once the explanation has been read.
    recompute(lesson.explainFinished,
              lesson.practiceCnt > 0 || lesson.practiceFinished || lesson.lessonFinished,
              "explainFinished", "from the practice and the test");
    // Only passing this lesson's test opens the next one.
    if (i + 1 < lessons.size()) {
      const Store::LessonState& next = lessons[i + 1];
      const bool nextOpened =
          (next.enabled && unread.count(where(i + 1) + "/enabled") == 0) || HasProgress(next);
      recompute(lesson.lessonFinished, nextOpened, "lessonFinished", "as the next lesson is open");
    }
    recompute(
        lesson.enabled,
        (i == 0 && firstOpen) || HasProgress(lesson) || (i > 0 && lessons[i - 1].lessonFinished),
        "enabled", "from the lesson's progress");
  }
  // Then the rules every list the application writes keeps, so no damage locks away what the
  // learner reached: the first lesson is open, a passed lesson opens the next, and a finished
  // practice has its count of five, which opens the test.
  if (firstOpen && !lessons[0].enabled) {
    lessons[0].enabled = true;
    notes.push_back(where(0) + "/enabled: false; the first lesson is always open");
  }
  for (size_t i = 0; i < lessons.size(); ++i) {
    Store::LessonState& lesson = lessons[i];
    if (lesson.practiceFinished && lesson.practiceCnt < kMostPracticeRuns) {
      notes.push_back(where(i) + "/practiceCnt: " + std::to_string(lesson.practiceCnt) +
                      " in a finished practice; " + std::to_string(kMostPracticeRuns) + " is used");
      lesson.practiceCnt = kMostPracticeRuns;
    }
    // Left unfinished at its most, the practice would count each later perfect run past it.
    if (lesson.practiceCnt == kMostPracticeRuns && !lesson.practiceFinished) {
      lesson.practiceFinished = true;
      notes.push_back(where(i) + "/practiceFinished: false at " +
                      std::to_string(kMostPracticeRuns) + " practice runs; true is used");
    }
    if (lesson.lessonFinished && i + 1 < lessons.size() && !lessons[i + 1].enabled) {
      lessons[i + 1].enabled = true;
      notes.push_back(where(i + 1) + "/enabled: false after a passed lesson; true is used");
    }
  }
}

}  // namespace

void RepairRecord(std::vector<Store::LessonState>& lessons, const XmlUnread& unread,
                  XmlNotes& notes) {
  if (lessons.size() < Store::kLessonCount) {
    notes.push_back("held " + std::to_string(lessons.size()) + " lesson entries; completed to " +
                    std::to_string(Store::kLessonCount) + " with default entries");
    lessons.resize(Store::kLessonCount);
  }
  RepairLessons(lessons, "ArrayOfLessonState/LessonState", true, unread, notes);
}

void RepairRecord(Store::ProductLessons& record, const XmlUnread& unread, XmlNotes& notes) {
  std::vector<Store::LessonState>& lessons = record.lessons;
  if (lessons.size() != static_cast<size_t>(Store::kProductLessonCount)) {
    notes.push_back("ProductLessons/lessons: held " + std::to_string(lessons.size()) +
                    " lessons; " + std::to_string(Store::kProductLessonCount) + " are kept");
    lessons.resize(Store::kProductLessonCount);
  }
  // Nothing in this file opens its first lesson: the last test of LessonList.xml does.
  RepairLessons(lessons, "ProductLessons/lessons/LessonState", false, unread, notes);
}

void RepairRecord(Store::Setting& setting, const XmlUnread& unread, XmlNotes& notes) {
  // Every setting the application writes holds a colour; only one saved before any was chosen
  // says otherwise, and a damaged flag is no such thing.
  if (unread.count("Setting/colorInited") > 0 && !setting.colorInited) {
    setting.colorInited = true;
    notes.push_back("Setting/colorInited: true is used, so the colour read is kept");
  }
  Clamp(setting.scale, kSmallestScale, kLargestScale, "Setting/scale", notes);
  const int32_t posi = setting.posi;
  Clamp(setting.posi, -kFurthestPosition, kFurthestPosition, "Setting/posi", notes);
  // Half a step or more goes to the next step out, as std::lround does.
  const int32_t stepped =
      static_cast<int32_t>(std::lround(setting.posi / double{kPositionStep})) * kPositionStep;
  if (stepped != setting.posi) {
    notes.push_back("Setting/posi: " + std::to_string(posi) + " is not on a step of " +
                    std::to_string(kPositionStep) + "; " + std::to_string(stepped) + " is used");
    setting.posi = stepped;
  }
  const Color fallback = Store::kDefaultSorobanColor;
  Color& color = setting.sorobanColor;
  ClampChannel(color.r, fallback.r, "Setting/sorobanColor/r", notes);
  ClampChannel(color.g, fallback.g, "Setting/sorobanColor/g", notes);
  ClampChannel(color.b, fallback.b, "Setting/sorobanColor/b", notes);
  ClampChannel(color.a, fallback.a, "Setting/sorobanColor/a", notes);
}

void RepairRecord(std::vector<Store::TimeAttackRank>& ranking, XmlNotes& notes) {
  if (ranking.size() < Store::kRankingCategoryCount) {
    const size_t had = ranking.size();
    ranking.resize(Store::kRankingCategoryCount);
    notes.push_back("held " + std::to_string(had) + " ranking categories; completed to " +
                    std::to_string(Store::kRankingCategoryCount) + " with empty ones");
  }
  for (size_t cat = 0; cat < ranking.size(); ++cat) {
    std::vector<Store::TimeAttackResult>& entries = ranking[cat].ranking;
    const std::string where = "ArrayOfTimeAttackRank/TimeAttackRank[" + std::to_string(cat) + "]";
    for (size_t i = 0; i < entries.size(); ++i) {
      Clamp(entries[i].time, 0, Progress::kMostRunTime,
            where + "/ranking/TimeAttackResult[" + std::to_string(i) + "]/time", notes);
    }
    const std::vector<Store::TimeAttackResult> read = entries;
    Store::RankEntries(entries);
    if (entries != read) {
      notes.push_back(where + ": sorted, ranked and trimmed to rank " +
                      std::to_string(Store::kLastKeptRank) + " (" + std::to_string(read.size()) +
                      " entries read, " + std::to_string(entries.size()) + " kept)");
    }
  }
}

void RepairRecord(Store::UserRate&, XmlNotes&) {}

void RepairRecord(Store::Preference& preference, XmlNotes& notes) {
  Clamp(preference.volume, 0, Store::kLoudestVolume, "Preference/volume", notes);
}

namespace {

constexpr int32_t kMostCount = std::numeric_limits<int32_t>::max();

// tried 0 to `most` and right between 0 and tried.
template <class Counts>
void RepairCounts(Counts& counts, int32_t most, const std::string& where, XmlNotes& notes) {
  Clamp(counts.tried, 0, most, where + "/tried", notes);
  Clamp(counts.right, 0, counts.tried, where + "/right", notes);
}

// Each key once: a repeated entry is dropped with a note, the first kept.
template <class Entry>
void DropRepeatedKeys(std::vector<Entry>& entries, const std::string& where, XmlNotes& notes) {
  std::set<std::string> seen;
  const auto repeated = [&seen](const Entry& entry) { return !seen.insert(entry.key).second; };
  const auto from = std::remove_if(entries.begin(), entries.end(), repeated);
  if (from == entries.end()) return;
  notes.push_back(where + ": " + std::to_string(entries.end() - from) +
                  " repeated technique(s) dropped");
  entries.erase(from, entries.end());
}

void RepairDay(DayProgress& day, const std::string& where, XmlNotes& notes) {
  Clamp(day.problems, 0, Progress::kMostDayProblems, where + "/problems", notes);
  Clamp(day.right, 0, day.problems, where + "/right", notes);
  Clamp(day.seconds, 0, Progress::kMostDaySeconds, where + "/seconds", notes);
  Clamp(day.best1, 0, Progress::kMostRunTime, where + "/best1", notes);
  Clamp(day.best2, 0, Progress::kMostRunTime, where + "/best2", notes);
  Clamp(day.best3, 0, Progress::kMostRunTime, where + "/best3", notes);
  bool damaged = false;
  std::vector<TechniqueCount> counts = ParseTechniqueCounts(day.techniques, &damaged);
  if (damaged) notes.push_back(where + "/techniques: an entry that does not read was dropped");
  DropRepeatedKeys(counts, where + "/techniques", notes);
  for (TechniqueCount& count : counts) {
    RepairCounts(count, Progress::kMostDayProblems, where + "/techniques/" + count.key, notes);
  }
  // Spacing or leading zeros that read but are not as written are written again as they read.
  if (std::string written = FormatTechniqueCounts(counts); written != day.techniques) {
    if (!damaged) notes.push_back(where + "/techniques: rewritten as they read");
    day.techniques = std::move(written);
  }
}

// A day before the calendar names no day a learner practised and is dropped. A day after
// tomorrow (wherever the time zone has gone) was written under a clock set ahead: its answers
// were made by today, so they move into today's entry, where they no longer take today's place.
void KeepDaysInCalendar(std::vector<DayProgress>& days, const RepairContext& context,
                        XmlNotes& notes) {
  const int32_t today = std::clamp(context.today.value_or(Progress::kLastDay), Progress::kFirstDay,
                                   Progress::kLastDay);
  const int32_t latest = context.today ? std::min(today + 1, Progress::kLastDay) : today;
  const auto outside = [latest](const DayProgress& day) {
    return day.day < Progress::kFirstDay || day.day > latest;
  };
  if (std::none_of(days.begin(), days.end(), outside)) return;
  std::optional<DayProgress> moved;
  size_t before = 0;
  size_t after = 0;
  std::vector<DayProgress> kept;
  kept.reserve(days.size());
  for (DayProgress& day : days) {
    if (day.day < Progress::kFirstDay) {
      ++before;
    } else if (day.day > latest) {
      ++after;
      if (!moved) {
        moved.emplace();
        moved->day = today;
      }
      MergeDay(*moved, day);
    } else {
      kept.push_back(std::move(day));
    }
  }
  if (before > 0) {
    notes.push_back("Progress/days: " + std::to_string(before) + " day(s) before 1970 dropped");
  }
  if (moved) {
    const auto todays = std::find_if(kept.begin(), kept.end(),
                                     [today](const DayProgress& day) { return day.day == today; });
    if (todays != kept.end()) {
      MergeDay(*todays, *moved);
    } else {
      kept.push_back(std::move(*moved));
    }
    notes.push_back("Progress/days: " + std::to_string(after) +
                    " day(s) after tomorrow moved into today, " + std::to_string(today));
  }
  days = std::move(kept);
}

// One entry per lesson 1 to 7, in lesson order; counts and days not below 0.
void RepairTests(std::vector<TestRecord>& tests, XmlNotes& notes) {
  std::set<int32_t> seen;
  const auto unusable = [&seen](const TestRecord& test) {
    return test.lesson < 1 || test.lesson > Progress::kLessons || !seen.insert(test.lesson).second;
  };
  if (const auto from = std::remove_if(tests.begin(), tests.end(), unusable); from != tests.end()) {
    notes.push_back("Progress/tests: " + std::to_string(tests.end() - from) +
                    " test(s) of no lesson or repeated dropped");
    tests.erase(from, tests.end());
  }
  const auto earlier = [](const TestRecord& a, const TestRecord& b) { return a.lesson < b.lesson; };
  if (!std::is_sorted(tests.begin(), tests.end(), earlier)) {
    std::sort(tests.begin(), tests.end(), earlier);
    notes.push_back("Progress/tests: not in lesson order; sorted");
  }
  for (size_t i = 0; i < tests.size(); ++i) {
    const std::string where = "Progress/tests/TestRecord[" + std::to_string(i) + "]";
    Clamp(tests[i].tried, 0, kMostCount, where + "/tried", notes);
    Clamp(tests[i].passedDay, 0, kMostCount, where + "/passedDay", notes);
  }
}

}  // namespace

void RepairRecord(Progress& progress, XmlNotes& notes, const RepairContext& context) {
  Clamp(progress.answers, 0, kMostCount, "Progress/answers", notes);
  DropRepeatedKeys(progress.mastery, "Progress/mastery", notes);
  for (size_t i = 0; i < progress.mastery.size(); ++i) {
    TechniqueProgress& technique = progress.mastery[i];
    const std::string where = "Progress/mastery/TechniqueProgress[" + std::to_string(i) + "]";
    ClampChannel(technique.known, 0.0f, where + "/known", notes);
    RepairCounts(technique, kMostCount, where, notes);
    Clamp(technique.lastSeen, 0, progress.answers, where + "/lastSeen", notes);
  }
  std::vector<DayProgress>& days = progress.days;
  for (size_t i = 0; i < days.size(); ++i) {
    RepairDay(days[i], "Progress/days/DayProgress[" + std::to_string(i) + "]", notes);
  }
  KeepDaysInCalendar(days, context, notes);
  const auto earlier = [](const DayProgress& a, const DayProgress& b) { return a.day < b.day; };
  if (!std::is_sorted(days.begin(), days.end(), earlier)) {
    std::stable_sort(days.begin(), days.end(), earlier);
    notes.push_back("Progress/days: not in order of days; sorted");
  }
  const auto sameDay = [](const DayProgress& a, const DayProgress& b) { return a.day == b.day; };
  if (const auto from = std::unique(days.begin(), days.end(), sameDay); from != days.end()) {
    notes.push_back("Progress/days: " + std::to_string(days.end() - from) +
                    " repeated day(s) dropped");
    days.erase(from, days.end());
  }
  if (days.size() > static_cast<size_t>(Progress::kMostDays)) {
    const size_t dropped = days.size() - Progress::kMostDays;
    days.erase(days.begin(), days.begin() + static_cast<std::ptrdiff_t>(dropped));
    notes.push_back("Progress/days: " + std::to_string(dropped) + " day(s) beyond the kept " +
                    std::to_string(Progress::kMostDays) + " dropped, the oldest first");
  }
  RepairTests(progress.tests, notes);
}

void RepairRecord(Progress& progress, const XmlUnread&, XmlNotes& notes,
                  const RepairContext& context) {
  RepairRecord(progress, notes, context);
}

void RepairRecord(AnzanRecord& anzan, XmlNotes& notes) {
  std::vector<AnzanLevelRecord>& levels = anzan.levels;
  if (levels.size() != static_cast<size_t>(AnzanRecord::kLevels)) {
    notes.push_back("Anzan/levels: held " + std::to_string(levels.size()) + " levels; " +
                    std::to_string(AnzanRecord::kLevels) + " are kept");
    levels.resize(AnzanRecord::kLevels);
  }
  for (size_t i = 0; i < levels.size(); ++i) {
    AnzanLevelRecord& level = levels[i];
    const std::string where = "Anzan/levels/AnzanLevel[" + std::to_string(i) + "]";
    Clamp(level.last, 0, AnzanRecord::kMostPoints, where + "/last", notes);
    Clamp(level.best, level.last, AnzanRecord::kMostPoints, where + "/best", notes);
    Clamp(level.attempts, level.best > 0 ? 1 : 0, kMostCount, where + "/attempts", notes);
  }
  Clamp(anzan.pace, AnzanRecord::kFastestPace, AnzanRecord::kSlowestPace, "Anzan/pace", notes);
}

std::string SummaryOf(const XmlNotes& notes) {
  constexpr size_t kShown = 4;
  std::string summary;
  for (size_t i = 0; i < notes.size() && i < kShown; ++i) {
    if (i > 0) summary += "; ";
    summary += notes[i];
  }
  if (notes.size() > kShown) summary += "; and " + std::to_string(notes.size() - kShown) + " more";
  return summary;
}

void RepairRecord(AnswerLog& log, XmlNotes& notes) {
  const size_t most = static_cast<size_t>(AnswerLog::kMostRows);
  if (log.rows.size() <= most) return;
  notes.push_back("AnswerLog/rows: " + std::to_string(log.rows.size() - most) +
                  " oldest row(s) beyond " + std::to_string(most) + " dropped");
  log.rows.erase(log.rows.begin(), log.rows.end() - static_cast<std::ptrdiff_t>(most));
}

}  // namespace zorvella
