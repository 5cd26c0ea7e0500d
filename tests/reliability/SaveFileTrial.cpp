/*
 * Loads one in-memory disk twice with fresh data stores and gathers what goes wrong as sentences
 * instead of asserting. After the first load the store's values are range-checked through its
 * getters, then the disk and log are compared with the input, and a suffix beside a file decides
 * the outcome. The second load starts from the disk the first one left, so repairs must settle
 * after one start. A throw in either load ends the trial with what was found so far.
 */
#include "SaveFileTrial.h"

#include <cmath>
#include <exception>

#include "MemoryFileSystem.h"
#include "core/ApplicationData.h"
#include "hosts/headless/FakeAppServices.h"
#include "hosts/headless/MemoryLog.h"
#include "platform/Services.h"

namespace zorvella {
namespace {

// The input names start with a slash, so folder and name join without a separator; the substr(5)
// in RunStoreTrial relies on this being five characters long.
constexpr const char* kFolder = "/data";

// Reads each value that has a range, and says what is outside it or breaks the lesson rules.
void CheckValues(ApplicationData& store, std::vector<std::string>& problems) {
  for (int lesson = 0; lesson < ApplicationData::kAllLessonCount; ++lesson) {
    const int count = store.GetLessonPracticeCnt(lesson);
    if (count < 0 || count > 5) problems.push_back("practice count " + std::to_string(count));
    // The lesson rules: what the learner reached stays reachable.
    const std::string entry = "lesson " + std::to_string(lesson);
    if (lesson == 0 && !store.GetLessonEnabled(0)) problems.push_back("lesson 0 cannot be opened");
    if (store.GetLessonPracticeFinished(lesson) && count != 5) {
      problems.push_back(entry + ": a finished practice whose test cannot be taken");
    }
    if (lesson + 1 < ApplicationData::kAllLessonCount && store.GetTestFinished(lesson) &&
        !store.GetLessonEnabled(lesson + 1)) {
      problems.push_back(entry + ": passed, but the next lesson cannot be opened");
    }
  }
  const int scale = store.GetSorobanScale();
  if (scale < 5 || scale > 10) problems.push_back("scale " + std::to_string(scale));
  const int posi = store.GetSorobanPosi();
  // The remainder keeps its sign in C++, so -30 gives 0 and passes while -35 gives -5 and is
  // reported.
  if (posi < -100 || posi > 100 || posi % 10 != 0) {
    problems.push_back("position " + std::to_string(posi));
  }
  const Color color = store.GetSorobanColor();
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    // Written as a negated range so that NaN is caught: both comparisons are false for it, where
    // "below 0 or above 1" would let it through.
    if (!(channel >= 0.0f && channel <= 1.0f)) {
      problems.push_back("colour channel " + std::to_string(channel));
    }
  }
  for (int cat = 0; cat < ApplicationData::kRankingCategoryCount; ++cat) {
    const auto list = store.GetRankingList(cat);
    for (size_t i = 0; i < list.size(); ++i) {
      // Ranks are dense and start at 1: times 30, 30, 45 must carry 1, 1, 2. A time lower than the
      // one before matches neither branch, so a list out of order fails here too.
      const bool ranked = i == 0                            ? list[i].rank == 1
                          : list[i].time > list[i - 1].time ? list[i].rank == list[i - 1].rank + 1
                                                            : list[i].time == list[i - 1].time &&
                                                                  list[i].rank == list[i - 1].rank;
      if (!ranked || list[i].rank > ApplicationData::kLastKeptRank || list[i].time < 0 ||
          list[i].time > Progress::kMostRunTime) {
        problems.push_back("ranking " + std::to_string(cat) + " entry " + std::to_string(i) +
                           " out of order or range");
      }
    }
  }
  const Progress& progress = store.GetProgress();
  if (progress.days.size() > static_cast<size_t>(Progress::kMostDays)) {
    problems.push_back(std::to_string(progress.days.size()) + " days of progress");
  }
  for (size_t i = 1; i < progress.days.size(); ++i) {
    if (progress.days[i - 1].day >= progress.days[i].day) problems.push_back("days out of order");
  }
  for (const DayProgress& day : progress.days) {
    const auto within = [](int32_t value, int32_t most) { return value >= 0 && value <= most; };
    // One day past today is tolerated. The right count is bounded by that day's own problems, so
    // 12 right of 10 fails though both are small.
    if (day.day < Progress::kFirstDay || day.day > LocalDayNow() + 1 ||
        !within(day.problems, Progress::kMostDayProblems) || !within(day.right, day.problems) ||
        !within(day.seconds, Progress::kMostDaySeconds) ||
        !within(day.best1, Progress::kMostRunTime) || !within(day.best2, Progress::kMostRunTime) ||
        !within(day.best3, Progress::kMostRunTime)) {
      problems.push_back("day " + std::to_string(day.day) + " out of range");
    }
  }
  const AnzanRecord& anzan = store.GetAnzan();
  if (anzan.levels.size() != static_cast<size_t>(AnzanRecord::kLevels)) {
    problems.push_back(std::to_string(anzan.levels.size()) + " anzan levels");
  }
  for (const AnzanLevelRecord& level : anzan.levels) {
    if (level.last < 0 || level.best < level.last || level.best > AnzanRecord::kMostPoints) {
      problems.push_back("anzan points out of range");
    }
  }
  for (const TechniqueProgress& technique : progress.mastery) {
    if (!(technique.known >= 0.0f && technique.known <= 1.0f) || technique.right < 0 ||
        technique.right > technique.tried) {
      problems.push_back("technique " + technique.key + " out of range");
    }
  }
}

// Accepts whatever suffix the store gave the copy, as in "/data/LessonList.xml.repaired", but
// compares the whole contents.
bool HasCopy(const MemoryFileSystem& files, const std::string& path, const std::string& bytes) {
  for (const auto& [other, contents] : files.files()) {
    if (other.size() > path.size() && other.starts_with(path + ".") && contents == bytes) {
      return true;
    }
  }
  return false;
}

}  // namespace

TrialResult RunStoreTrial(const std::map<std::string, std::string>& files,
                          const std::string& forbidden) {
  TrialResult result;
  FakeAppServices app;
  app.dataFolder = kFolder;
  MemoryFileSystem disk;
  disk.CreateFolder(kFolder);
  for (const auto& [name, text] : files) disk.ReplaceFile(kFolder + name, text);
  MemoryLog log;
  try {
    ApplicationData first;
    first.Load(Services{&app, &disk, &log, nullptr, nullptr});
    CheckValues(first, result.problems);
  } catch (const std::exception& e) {
    result.problems.push_back(std::string("first start threw ") + e.what());
    return result;
  }
  for (const auto& [name, text] : files) {
    const std::string path = kFolder + name;
    const auto now = disk.files().find(path);
    // A file that is gone counts as changed; the end test comes first because the iterator must
    // not be dereferenced then.
    const bool changed = now == disk.files().end() || now->second != text;
    if (changed && !HasCopy(disk, path, text)) {
      result.problems.push_back(name + " changed without a copy of what it held");
    }
    if (changed && !log.Contains(path)) result.problems.push_back(name + " changed without a word");
    // The worst outcome wins whatever the order of the files: ".unreadable" overrides, while
    // ".repaired" replaces only Read, so a repaired file after a set-aside one leaves SetAside.
    if (disk.files().count(path + ".unreadable")) {
      result.outcome = TrialResult::Outcome::SetAside;
    } else if (disk.files().count(path + ".repaired") &&
               result.outcome == TrialResult::Outcome::Read) {
      result.outcome = TrialResult::Outcome::Repaired;
    }
  }
  // An empty string is found in every text, so without this guard each file not among the inputs
  // would be reported.
  if (!forbidden.empty()) {
    for (const auto& [path, contents] : disk.files()) {
      // Cutting off the folder turns "/data/LessonList.xml" back into an input name; files under
      // such a name are exempt, while copies and new files beside them are searched.
      if (contents.find(forbidden) != std::string::npos && !files.count(path.substr(5))) {
        result.problems.push_back(path + " holds what an external entity names");
      }
    }
    if (log.Contains(forbidden)) result.problems.push_back("the log shows an external entity");
  }
  // A copy, not a reference, since the second load works on the same disk.
  const std::map<std::string, std::string> afterFirst = disk.files();
  MemoryLog again;
  try {
    ApplicationData second;
    second.Load(Services{&app, &disk, &again, nullptr, nullptr});
  } catch (const std::exception& e) {
    result.problems.push_back(std::string("second start threw ") + e.what());
    return result;
  }
  // The separate log keeps the first start's warnings out of this count; entries below Warning are
  // tolerated.
  if (again.CountAtLeast(LogLevel::Warning) > 0) {
    result.problems.push_back("the second start said: " + again.entries().front().message);
  }
  if (disk.files() != afterFirst) result.problems.push_back("the second start changed files");
  return result;
}

}  // namespace zorvella
