#include "core/ApplicationData.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/SaveFileRepair.h"
#include "platform/AppServices.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/XmlCodec.h"

namespace zorvella {

template <>
struct XmlRecord<ApplicationData::LessonState> {
  static constexpr const char* kElement = "LessonState";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("enabled", s.enabled);
    visit("explainFinished", s.explainFinished);
    visit("practiceCnt", s.practiceCnt);
    visit("practiceFinished", s.practiceFinished);
    visit("lessonFinished", s.lessonFinished);
  }
};

template <>
struct XmlRecord<ApplicationData::Setting> {
  static constexpr const char* kElement = "Setting";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("scale", s.scale);
    visit("posi", s.posi);
    visit("colorInited", s.colorInited);
    visit("sorobanColor", s.sorobanColor);
  }
};

template <>
struct XmlRecord<ApplicationData::UserRate> {
  static constexpr const char* kElement = "UserRate";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("rated", s.rated);
    visit("ratereq", s.ratereq);
    visit("execcount", s.execcount);
  }
};

template <>
struct XmlRecord<ApplicationData::Preference> {
  static constexpr const char* kElement = "Preference";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("furigana", s.furigana);
    visit("sound", s.sound);
    visit("volume", s.volume);
    visit("reducedmotion", s.reducedmotion);
  }
};

template <>
struct XmlRecord<ApplicationData::TimeAttackResult> {
  static constexpr const char* kElement = "TimeAttackResult";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("name", s.name);
    visit("time", s.time);
    visit("rank", s.rank);
  }
};

template <>
struct XmlRecord<ApplicationData::TimeAttackRank> {
  static constexpr const char* kElement = "TimeAttackRank";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("ranking", s.ranking);
  }
};

template <>
struct XmlRecord<TechniqueProgress> {
  static constexpr const char* kElement = "TechniqueProgress";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("key", s.key);
    visit("known", s.known);
    visit("tried", s.tried);
    visit("right", s.right);
    visit("lastSeen", s.lastSeen);
  }
};

template <>
struct XmlRecord<DayProgress> {
  static constexpr const char* kElement = "DayProgress";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("day", s.day);
    visit("problems", s.problems);
    visit("right", s.right);
    visit("seconds", s.seconds);
    visit("best1", s.best1);
    visit("best2", s.best2);
    visit("best3", s.best3);
    visit("techniques", s.techniques);
  }
};

template <>
struct XmlRecord<Progress> {
  static constexpr const char* kElement = "Progress";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("answers", s.answers);
    visit("mastery", s.mastery);
    visit("days", s.days);
  }
};

namespace {

// A save file that could not be read or written, with the reason.
class SaveFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One more, but never past the largest count: a damaged file may hold any number.
int32_t Incremented(int32_t count) {
  return count < std::numeric_limits<int32_t>::max() ? count + 1 : count;
}

std::string OutsideMessage(const char* what, int index, size_t count) {
  return "ApplicationData: " + std::string(what) + " " + std::to_string(index) +
         " is outside the list of " + std::to_string(count);
}

}  // namespace

std::vector<ApplicationData::LessonState> ApplicationData::DefaultLessonList() {
  std::vector<LessonState> lessons(kLessonCount);
  lessons[0].enabled = true;
  return lessons;
}

ApplicationData::Setting ApplicationData::DefaultSetting() {
  Setting setting;
  setting.colorInited = true;
  return setting;
}

std::vector<ApplicationData::TimeAttackRank> ApplicationData::DefaultRanking() {
  return std::vector<TimeAttackRank>(kRankingCategoryCount);
}

void ApplicationData::Awake() { Load(services()); }

void ApplicationData::Load(const Services& services) {
  files_ = services.files;
  log_ = services.log;
  const AppServices& app = *services.app;
  std::string platformFolder;
  switch (app.platform()) {
    case RuntimePlatform::Android:
      platformFolder = app.persistentDataPath();
      BASEPATH = platformFolder;
      break;
    case RuntimePlatform::IPhone:
      platformFolder = app.persistentDataPath();
      BASEPATH = platformFolder + "/AppData";
      break;
    case RuntimePlatform::Other:
      platformFolder = app.dataPath();
      BASEPATH = platformFolder;
      break;
  }
  // Without a folder from the platform the file names alone would put the files at the root of
  // the disk. A relative folder is used as given: it is where the user asked for the files.
  const bool usable = !platformFolder.empty();
  if (!usable) {
    log_->Error("ApplicationData: no data folder given; progress is kept in memory only");
  } else if (app.platform() != RuntimePlatform::Android && !files_->FolderExists(BASEPATH)) {
    if (FileResult created = files_->CreateFolder(BASEPATH); !created) {
      log_->Error("ApplicationData: " + created.error + "; progress is kept in memory only");
    }
  }
  const FileState first = usable ? FileState::OnDisk : FileState::Held;
  LoadFile(LESSON_LIST_FILE, _lessonList, DefaultLessonList(), first);
  LoadFile(SETTING_FILE, _setting, DefaultSetting(), first);
  // A setting saved before any colour was chosen gets the default colour, once.
  if (!_setting.colorInited) {
    _setting.colorInited = true;
    _setting.sorobanColor = kDefaultSorobanColor;
    Save(SETTING_FILE, _setting);
  }
  LoadFile(RANKING_FILE, _ranking, DefaultRanking(), first);
  LoadFile(USERRATE_FILE, _userRateData, UserRate{}, first);
  LoadFile(PREFERENCE_FILE, _preference, Preference{}, first);
  LoadFile(PROGRESS_FILE, _progress, Progress{}, first);
}

void ApplicationData::WriteDefaults() {
  holdDefaults_ = false;
  for (const char* file : std::exchange(heldDefaults_, {})) {
    if (fileStates_[file] == FileState::AheadOfDisk) writers_[file]();
  }
}

template <class T>
T ApplicationData::Seialize(const std::string& file, const T& record) {
  std::string text = ToXml(record);
  if (FileResult written = files_->ReplaceFile(BASEPATH + file, text); !written) {
    throw SaveFileError(written.error);
  }
  readFrom_[file] = std::move(text);
  return record;
}

std::string ApplicationData::ReadText(const char* file) const {
  std::string text;
  if (FileResult result = files_->ReadFileOfAtMost(BASEPATH + file, kMostSaveFileBytes, text);
      !result) {
    throw SaveFileError(result.error);
  }
  return text;
}

template <class T>
T ApplicationData::Deserialize(const std::string& file, const std::string& text, XmlNotes& notes,
                               XmlUnread& unread) {
  try {
    return FromXml<T>(text, &notes, &unread);
  } catch (const XmlError& e) {
    throw SaveFileError(BASEPATH + file + ": " + e.what());
  } catch (const std::bad_alloc&) {
    // The bounds on a file and its elements keep a parse far below any memory limit; should a
    // smaller one still be met, the file is unreadable here, not the end of the start-up.
    throw SaveFileError(BASEPATH + file + ": not enough memory to read it");
  }
}

template <class T>
void ApplicationData::LoadFile(const char* file, T& record, const T& fallback, FileState state) {
  fileStates_[file] = state;
  writers_[file] = [this, file, &record] { Save(file, record); };
  record = fallback;
  if (state == FileState::Held) return;
  const std::string path = BASEPATH + file;
  if (const int removed = RemoveTemporaries(path); removed > 0) {
    log_->Info("ApplicationData: removed " + std::to_string(removed) + " temporary file(s) of " +
               path + " that an interrupted write left behind");
  }
  const FileKind kind = files_->KindOf(path);
  if (kind == FileKind::Folder || kind == FileKind::Other) {
    log_->Error("ApplicationData: " + path +
                (kind == FileKind::Folder ? " is a folder" : " is not a regular file") +
                ", where a save file belongs; it is left alone and this run keeps that data in "
                "memory only. Move it out of the data folder so that the data can be saved.");
    fileStates_[file] = FileState::Held;
    return;
  }
  // A missing file is a first start: its defaults are written, now or once they are held no
  // more. Until then the record in memory stands for the file, so no query reads it.
  if (kind == FileKind::Missing) {
    if (holdDefaults_) {
      fileStates_[file] = FileState::AheadOfDisk;
      heldDefaults_.push_back(file);
    } else {
      Save(file, record);
    }
    return;
  }
  std::optional<std::string> text;
  try {
    ReadInto(file, record, text);
  } catch (const SaveFileError& e) {
    record = fallback;
    // A file that cannot be read is damage worth a copy and a log line.
    std::string kept;
    if (FileResult copied = KeepCopy(file, text, ".unreadable", kept); !copied) {
      log_->Error("ApplicationData: cannot read " + std::string(e.what()) + ", nor keep a copy (" +
                  copied.error +
                  "); the file is left as it is and the defaults are used in memory");
      fileStates_[file] = FileState::Held;
      return;
    }
    log_->Warning("ApplicationData: cannot read " + std::string(e.what()) + "; kept it as " + kept +
                  " and wrote the defaults");
    Save(file, record);
  }
}

template <class T>
void ApplicationData::ReadInto(const char* file, T& record, std::optional<std::string>& text) {
  // Unchanged since it was last read or written: the record in memory is what the file holds.
  const std::optional<FileStamp> stamp = files_->StampOf(BASEPATH + file);
  if (const auto last = stamps_.find(file);
      stamp && last != stamps_.end() && last->second == *stamp) {
    return;
  }
  stamps_.erase(file);
  text = ReadText(file);
  if (const auto last = readFrom_.find(file); last != readFrom_.end() && last->second == *text) {
    if (stamp) stamps_[file] = *stamp;
    return;
  }
  readFrom_.erase(file);
  XmlNotes notes;
  XmlUnread unread;
  T read = Deserialize<T>(file, *text, notes, unread);
  RepairRecord(read, unread, notes);
  record = std::move(read);
  if (notes.empty()) {
    readFrom_[file] = *text;
    if (stamp) stamps_[file] = *stamp;
    return;
  }
  const std::string path = BASEPATH + file;
  std::string kept;
  if (FileResult copied = KeepCopy(file, text, ".repaired", kept); !copied) {
    log_->Error("ApplicationData: " + path + " needed repair (" + SummaryOf(notes) +
                "), but no copy of it can be kept (" + copied.error +
                "); the file is left as it is and the repaired data is used in memory");
    fileStates_[file] = FileState::Held;
    return;
  }
  log_->Warning("ApplicationData: " + path + " needed repair (" + SummaryOf(notes) +
                "); kept the original as " + kept + " and wrote the repaired data");
  Save(file, record);
}

std::string ApplicationData::CopyName(const std::string& path, const char* suffix, int n) {
  return n == 0 ? path + suffix : path + suffix + "." + std::to_string(n);
}

int ApplicationData::RemoveTemporaries(const std::string& path) {
  int removed = files_->RemoveTemporariesOf(path);
  // A copy is written under the first free name, so an interrupted one left its temporary
  // file under a name that is still free.
  for (const char* suffix : {".unreadable", ".repaired"}) {
    for (int n = 0;; ++n) {
      const std::string copy = CopyName(path, suffix, n);
      removed += files_->RemoveTemporariesOf(copy);
      if (files_->KindOf(copy) == FileKind::Missing) break;
    }
  }
  return removed;
}

FileResult ApplicationData::KeepCopy(const char* file, const std::optional<std::string>& original,
                                     const char* suffix, std::string& kept) {
  const std::string path = BASEPATH + file;
  // Under the first name where nothing is, not even a link: a copy is never written through one.
  constexpr int kMostCopies = 1000;
  FileResult result;
  for (int n = 0; n < kMostCopies; ++n) {
    const std::string copy = CopyName(path, suffix, n);
    result =
        original ? files_->CreateNewFile(copy, *original, path) : files_->MoveToNewName(path, copy);
    if (result) kept = copy;
    if (!result.taken) return result;
  }
  return result;
}

template <class T>
void ApplicationData::Refresh(const char* file, T& record) {
  if (fileStates_[file] != FileState::OnDisk) return;
  std::optional<std::string> text;
  try {
    ReadInto(file, record, text);
  } catch (const SaveFileError& e) {
    // The record in memory is the last one read or written; it stands in for the file, and the
    // next change writes it back, once what the file held is kept.
    std::string kept;
    const bool copied = text && KeepCopy(file, text, ".unreadable", kept);
    log_->Error("ApplicationData: cannot read " + std::string(e.what()) +
                (copied ? "; kept it as " + kept : std::string()) +
                "; going on with the data in memory");
    fileStates_[file] = FileState::AheadOfDisk;
  }
}

template <class T>
void ApplicationData::Save(const char* file, const T& record) {
  readFrom_.erase(file);
  stamps_.erase(file);
  FileState& state = fileStates_[file];
  // Why a held file is not written was said when it was held.
  if (state == FileState::Held) return;
  try {
    Seialize(file, record);
    state = FileState::OnDisk;
    if (const std::optional<FileStamp> stamp = files_->StampOf(BASEPATH + file)) {
      stamps_[file] = *stamp;
    }
  } catch (const SaveFileError& e) {
    if (MakeFolderAgain()) return;
    log_->Error("ApplicationData: cannot write " + std::string(e.what()) +
                "; the change is kept in memory");
    state = FileState::AheadOfDisk;
  }
}

bool ApplicationData::MakeFolderAgain() {
  if (makingFolderAgain_ || BASEPATH.empty() || files_->FolderExists(BASEPATH)) return false;
  makingFolderAgain_ = true;
  const FileResult made = files_->CreateFolder(BASEPATH);
  if (made) {
    log_->Warning("ApplicationData: the data folder " + BASEPATH +
                  " was gone; made it again and wrote all this run holds into it");
    for (const auto& [file, write] : writers_) write();
  }
  makingFolderAgain_ = false;
  return made.ok;
}

ApplicationData::LessonState& ApplicationData::Lesson(int lessonid) {
  Refresh(LESSON_LIST_FILE, _lessonList);
  if (lessonid < 0 || static_cast<size_t>(lessonid) >= _lessonList.size()) {
    throw std::out_of_range(OutsideMessage("lesson index", lessonid, _lessonList.size()));
  }
  return _lessonList[lessonid];
}

bool ApplicationData::GetLessonEnabled(int lessonid) { return Lesson(lessonid).enabled; }

int ApplicationData::GetLessonPracticeCnt(int lessonid) { return Lesson(lessonid).practiceCnt; }

int ApplicationData::IncLessonPracticeCnt(int lessonid) {
  LessonState& lesson = Lesson(lessonid);
  lesson.practiceCnt = Incremented(lesson.practiceCnt);
  if (lesson.practiceCnt == 5) lesson.practiceFinished = true;
  Save(LESSON_LIST_FILE, _lessonList);
  return lesson.practiceCnt;
}

bool ApplicationData::GetLessonPracticeFinished(int lessonid) {
  return Lesson(lessonid).practiceFinished;
}

void ApplicationData::ClearLessonPracticeCnt(int lessonid) {
  LessonState& lesson = Lesson(lessonid);
  lesson.practiceCnt = 0;
  // A practice left finished at no count would never count a run again, nor open its test.
  lesson.practiceFinished = false;
  Save(LESSON_LIST_FILE, _lessonList);
}

void ApplicationData::SetExplainFinished(int lessonid) {
  Lesson(lessonid).explainFinished = true;
  Save(LESSON_LIST_FILE, _lessonList);
}

bool ApplicationData::GetExplainFinished(int lessonid) { return Lesson(lessonid).explainFinished; }

void ApplicationData::SetTestFinished(int lessonid) {
  Lesson(lessonid).lessonFinished = true;
  if (static_cast<size_t>(lessonid) + 1 < _lessonList.size()) {
    _lessonList[lessonid + 1].enabled = true;
  }
  Save(LESSON_LIST_FILE, _lessonList);
}

bool ApplicationData::GetTestFinished(int lessonid) { return Lesson(lessonid).lessonFinished; }

int ApplicationData::GetSorobanPosi() {
  Refresh(SETTING_FILE, _setting);
  return _setting.posi;
}

int ApplicationData::GetSorobanScale() {
  Refresh(SETTING_FILE, _setting);
  return _setting.scale;
}

Color ApplicationData::GetSorobanColor() {
  Refresh(SETTING_FILE, _setting);
  return _setting.sorobanColor;
}

void ApplicationData::SetSorobanParam(int posi, int scale, Color coler) {
  Refresh(SETTING_FILE, _setting);
  _setting.posi = posi;
  _setting.scale = scale;
  _setting.sorobanColor = coler;
  Save(SETTING_FILE, _setting);
}

void ApplicationData::IncExecCnt() {
  _userRateData.ratereq = false;
  _userRateData.execcount = Incremented(_userRateData.execcount);
  if (_userRateData.execcount >= USERRATE_EXE_CNT) {
    _userRateData.ratereq = true;
    _userRateData.execcount = 0;
  }
  Save(USERRATE_FILE, _userRateData);
}

void ApplicationData::ResetRateInfo() {
  _userRateData.execcount = 0;
  _userRateData.ratereq = false;
  Save(USERRATE_FILE, _userRateData);
}

void ApplicationData::SetRateReqFlg() {
  _userRateData.execcount = 0;
  _userRateData.ratereq = true;
  Save(USERRATE_FILE, _userRateData);
}

bool ApplicationData::GetRateReqFlg() const { return _userRateData.ratereq; }

void ApplicationData::SetRated() {
  _userRateData.rated = true;
  Save(USERRATE_FILE, _userRateData);
}

bool ApplicationData::GetRated() const { return _userRateData.rated; }

bool ApplicationData::GetFurigana() {
  Refresh(PREFERENCE_FILE, _preference);
  return _preference.furigana;
}

void ApplicationData::SetFurigana(bool shown) {
  Refresh(PREFERENCE_FILE, _preference);
  _preference.furigana = shown;
  Save(PREFERENCE_FILE, _preference);
}

bool ApplicationData::GetReducedMotion() {
  Refresh(PREFERENCE_FILE, _preference);
  return _preference.reducedmotion;
}

void ApplicationData::SetReducedMotion(bool reduced) {
  Refresh(PREFERENCE_FILE, _preference);
  _preference.reducedmotion = reduced;
  Save(PREFERENCE_FILE, _preference);
}

bool ApplicationData::GetSoundOn() {
  Refresh(PREFERENCE_FILE, _preference);
  return _preference.sound;
}

void ApplicationData::SetSoundOn(bool on) {
  Refresh(PREFERENCE_FILE, _preference);
  _preference.sound = on;
  Save(PREFERENCE_FILE, _preference);
}

int ApplicationData::GetSoundVolume() {
  Refresh(PREFERENCE_FILE, _preference);
  return _preference.volume;
}

void ApplicationData::SetSoundVolume(int volume) {
  Refresh(PREFERENCE_FILE, _preference);
  _preference.volume = std::clamp(volume, 0, kLoudestVolume);
  Save(PREFERENCE_FILE, _preference);
}

void ApplicationData::SetFullAdReqFlg() { adRequest = true; }

bool ApplicationData::GetFullAdReqFlg() {
  const bool requested = adRequest;
  adRequest = false;
  return requested;
}

ApplicationData::TimeAttackRank& ApplicationData::Category(int cat) {
  Refresh(RANKING_FILE, _ranking);
  if (cat < 0 || static_cast<size_t>(cat) >= _ranking.size()) {
    throw std::out_of_range(OutsideMessage("ranking category", cat, _ranking.size()));
  }
  return _ranking[cat];
}

int ApplicationData::GetTimeByRanking(int cat, int rank) {
  const std::vector<TimeAttackResult>& entries = Category(cat).ranking;
  if (rank < 0 || static_cast<size_t>(rank) >= entries.size()) {
    throw std::out_of_range(OutsideMessage("ranking position", rank, entries.size()));
  }
  return entries[rank].time;
}

int ApplicationData::GetRankingByTime(int cat, int time) {
  int last = 0;
  for (const TimeAttackResult& entry : Category(cat).ranking) {
    // A run that ties an entry shares its rank; a faster one takes it.
    if (entry.time >= time) return entry.rank;
    last = entry.rank;
  }
  return last < kLastKeptRank ? last + 1 : -1;
}

void ApplicationData::AddRanking(int cat, std::string name, int time) {
  std::vector<TimeAttackResult>& entries = Category(cat).ranking;
  entries.push_back({std::move(name), time, 1});
  // Stable, so a run that ties earlier ones is listed after them.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TimeAttackResult& a, const TimeAttackResult& b) {
                     return descendingCompare(a, b) < 0;
                   });
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i == 0) {
      entries[i].rank = 1;
    } else if (entries[i].time == entries[i - 1].time) {
      entries[i].rank = entries[i - 1].rank;
    } else if (entries[i - 1].rank >= kLastKeptRank) {
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i), entries.end());
      break;
    } else {
      entries[i].rank = entries[i - 1].rank + 1;
    }
  }
  Save(RANKING_FILE, _ranking);
}

std::vector<ApplicationData::TimeAttackResult> ApplicationData::GetRankingList(int cat) {
  return Category(cat).ranking;
}

const Progress& ApplicationData::GetProgress() {
  Refresh(PROGRESS_FILE, _progress);
  return _progress;
}

void ApplicationData::SetProgress(Progress progress) {
  XmlNotes unused;
  RepairRecord(progress, unused);
  _progress = std::move(progress);
  Save(PROGRESS_FILE, _progress);
}

int ApplicationData::descendingCompare(const TimeAttackResult& a, const TimeAttackResult& b) {
  return (a.time > b.time) - (a.time < b.time);
}

int ApplicationData::Compare(const TimeAttackResult& a, const TimeAttackResult& b) {
  return descendingCompare(b, a);
}

}  // namespace zorvella
