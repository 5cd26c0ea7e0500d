#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/AnswerLogRecord.h"
#include "core/AnzanRecord.h"
#include "core/ProgressRecord.h"
#include "platform/Component.h"
#include "platform/FileSystem.h"
#include "platform/LocalDay.h"
#include "platform/Math.h"

namespace zorvella {

class FileSystem;
class Log;
using XmlNotes = std::vector<std::string>;
using XmlUnread = std::set<std::string>;

// Everything the application keeps between runs: lesson progress, the abacus appearance, the
// time-attack rankings and the review prompt, in four XML files of the data folder, and the
// learner's own options (readings over kanji, sound), progress by technique and by day, and the
// flash-anzan ladder and the multiplication and division lessons in four more files of the same
// kind.
//
// Progress, appearance, rankings and options are read from their files on every query that finds
// them changed since they were last read or written (by their stamps), and written on every
// change; the review record is read once and written through. Every file is replaced
// crash-safely. Nothing that was on disk is lost without a copy and a log line:
// - an unreadable file is kept as "<file>.unreadable" (then ".unreadable.1", ...) before its
//   default is written;
// - a file that reads with an element missing, unknown or repeated, or a value outside its
//   range (brought into it), is kept as "<file>.repaired" (...) before the repaired record is
//   written, so the next start reads it cleanly;
// - a folder, a pipe or anything else that is not a regular file where a save file belongs is
//   left alone, said once, and that file's data lives in memory for the run.
// When a write fails the failure is logged and the record in memory stays the authority for that
// file until a later write succeeds; a data folder removed meanwhile is made again by the next
// change, which writes every record held. Temporary files of writes cut short by a crash are
// removed at start-up. A lesson index, category or list position outside the lists throws
// std::out_of_range and changes nothing.
class ApplicationData : public Component {
 public:
  struct LessonState {
    bool enabled = false;
    bool explainFinished = false;
    int32_t practiceCnt = 0;
    bool practiceFinished = false;
    bool lessonFinished = false;
    bool operator==(const LessonState&) const = default;
  };

  // The colour of 142, 35, 5 on a 0 to 255 scale, fully opaque.
  static constexpr Color kDefaultSorobanColor = Color32{142, 35, 5, 255}.ToColor();

  struct Setting {
    int32_t scale = 10;
    int32_t posi = 0;
    // False in a record that holds no chosen colour yet; start-up then gives it the default.
    bool colorInited = false;
    Color sorobanColor = kDefaultSorobanColor;
    bool operator==(const Setting&) const = default;
  };

  struct UserRate {
    bool rated = false;
    bool ratereq = false;
    int32_t execcount = 0;
    bool operator==(const UserRate&) const = default;
  };

  // The lessons after the first seven (multiplication and division), kept in a file of our own:
  // the four files' format has no place for them. Lesson ids kLessonListLessons and up.
  struct ProductLessons {
    std::vector<LessonState> lessons = std::vector<LessonState>(kProductLessonCount);
    bool operator==(const ProductLessons&) const = default;
  };

  // Options of our own that the four files have no place for.
  struct Preference {
    bool furigana = true;  // readings over the kanji of the lesson pages and captions
    bool sound = true;
    int32_t volume = 80;         // percent
    bool answerLog = false;      // keep AnswerLog.xml: off until a parent turns it on
    bool reducedmotion = false;  // short fades, the coach's marks still
    bool operator==(const Preference&) const = default;
  };

  struct TimeAttackResult {
    std::string name;
    int32_t time = 0;  // hundredths of a second
    int32_t rank = 1;  // 1 = best
    bool operator==(const TimeAttackResult&) const = default;
  };

  struct TimeAttackRank {
    std::vector<TimeAttackResult> ranking;  // shortest time first
    bool operator==(const TimeAttackRank&) const = default;
  };

  static constexpr const char* LESSON_LIST_FILE = "/LessonList.xml";
  static constexpr const char* SETTING_FILE = "/SettingData.xml";
  static constexpr const char* RANKING_FILE = "/RankingData.xml";
  static constexpr const char* USERRATE_FILE = "/UserRateData.xml";
  static constexpr const char* PREFERENCE_FILE = "/PreferenceData.xml";
  static constexpr const char* PROGRESS_FILE = "/ProgressData.xml";
  // Read and written only once the answer log is on, so it is none of the files every start-up
  // reads.
  static constexpr const char* ANSWER_LOG_FILE = "/AnswerLog.xml";
  static constexpr const char* ANZAN_FILE = "/AnzanData.xml";
  static constexpr const char* PRODUCT_LESSON_FILE = "/ProductLessonData.xml";
  // Every save file, in the order start-up reads them.
  static constexpr std::array kSaveFiles = {LESSON_LIST_FILE, SETTING_FILE,       RANKING_FILE,
                                            USERRATE_FILE,    PREFERENCE_FILE,    PROGRESS_FILE,
                                            ANZAN_FILE,       PRODUCT_LESSON_FILE};
  static constexpr int32_t kLoudestVolume = 100;
  static constexpr int USERRATE_EXE_CNT = 10;
  // The entries of LessonList.xml: the first seven lessons and one more its format has always held.
  static constexpr int kLessonCount = 8;
  // The lessons LessonList.xml keeps; the ids after them are the product lessons'.
  static constexpr int kLessonListLessons = 7;
  static constexpr int kProductLessonCount = 7;
  // Every lesson id, those of LessonList.xml first.
  static constexpr int kAllLessonCount = kLessonListLessons + kProductLessonCount;
  // Far above any real save file, which holds a few kilobytes; a larger one is unreadable.
  static constexpr size_t kMostSaveFileBytes = 1 << 20;
  static constexpr int kRankingCategoryCount = 3;
  // Every entry of this rank or better stays in a category, ties included.
  static constexpr int kLastKeptRank = 5;

  // The records written when a file is missing or unreadable.
  static std::vector<LessonState> DefaultLessonList();
  static Setting DefaultSetting();
  static std::vector<TimeAttackRank> DefaultRanking();

  void Awake() override;
  // Chooses the data folder and loads the four files; Awake calls it with the scene's services.
  void Load(const Services& services);
  // Called before Load: the defaults of the files a first start finds missing are held in
  // memory until WriteDefaults, so that a host draws its first screen without writing them.
  // Nothing a learner made can be lost meanwhile: every change writes its file at once, and a
  // file never written makes the next start a first start again, with the same defaults.
  void HoldDefaults() { holdDefaults_ = true; }
  // Writes the defaults held since Load, except those of files a change has written since.
  void WriteDefaults();
  const std::string& BasePath() const { return BASEPATH; }
  // Today's day count, which a progress file read is held to; tests set a calendar of their own.
  int32_t (*today)() = LocalDayNow;

  bool GetLessonEnabled(int lessonid);
  int GetLessonPracticeCnt(int lessonid);
  // Counts one more perfect practice run; the fifth finishes the practice. Returns the count.
  int IncLessonPracticeCnt(int lessonid);
  bool GetLessonPracticeFinished(int lessonid);
  // Starts the practice again: no runs counted and not finished; the other flags stay.
  void ClearLessonPracticeCnt(int lessonid);
  void SetExplainFinished(int lessonid);
  bool GetExplainFinished(int lessonid);
  // Marks the test passed and opens the next lesson, if there is one.
  void SetTestFinished(int lessonid);
  bool GetTestFinished(int lessonid);
  // How many of the multiplication and division lessons have their test passed.
  int PassedProductLessons();

  int GetSorobanPosi();
  int GetSorobanScale();
  Color GetSorobanColor();
  void SetSorobanParam(int posi, int scale, Color coler);

  // Counts a run of the application; every USERRATE_EXE_CNT-th asks for the review prompt.
  void IncExecCnt();
  void ResetRateInfo();
  void SetRateReqFlg();
  bool GetRateReqFlg() const;
  void SetRated();
  bool GetRated() const;

  bool GetFurigana();
  void SetFurigana(bool shown);
  bool GetReducedMotion();
  void SetReducedMotion(bool reduced);
  bool GetSoundOn();
  void SetSoundOn(bool on);
  // 0 (silent) to kLoudestVolume; a value outside is brought into that range.
  int GetSoundVolume();
  void SetSoundVolume(int volume);

  void SetFullAdReqFlg();
  // Hands out a pending full-screen advert request once.
  bool GetFullAdReqFlg();

  // The time at `rank` positions from the best of category `cat`.
  int GetTimeByRanking(int cat, int rank);
  // The rank a run of `time` would get in category `cat`, or -1 when it would not be ranked.
  int GetRankingByTime(int cat, int time);
  // Registers a run, re-ranks the category and drops what falls below the kept ranks.
  void AddRanking(int cat, std::string name, int time);
  std::vector<TimeAttackResult> GetRankingList(int cat);
  // Sorts a category's entries fastest first (ties in the order they come), ranks them densely
  // and drops every entry below the kept ranks.
  static void RankEntries(std::vector<TimeAttackResult>& entries);

  // The learner's progress, read afresh like the others; a new record is written at once.
  const Progress& GetProgress();
  void SetProgress(Progress progress);

  // The opt-in answer log: whether it is kept, its rows, and new rows for it (the oldest fall
  // away beyond AnswerLog::kMostRows). Rows are added only while it is on.
  bool GetAnswerLogOn();
  void SetAnswerLogOn(bool on);
  const AnswerLog& GetAnswerLog();
  void AddAnswerLogRows(const std::vector<std::string>& lines);
  // The flash-anzan ladder, read afresh like the others.
  const AnzanRecord& GetAnzan();
  // Counts a finished test of `level` with its `points` (brought into 0..100). Throws
  // std::out_of_range for a level outside the ladder.
  void AddAnzanResult(int level, int32_t points);
  // The practice's pace in percent, brought into its range.
  void SetAnzanPace(int32_t pace);

 private:
  // Whether the file on disk or the record in memory is the authority for a save file.
  enum class FileState {
    OnDisk,       // the file holds the record; queries read it afresh
    AheadOfDisk,  // a write failed: memory is newer; each change tries to write again
    Held,  // no usable folder, or an unreadable file that could not be moved aside: untouched
  };

  // Writes `record` to `file` and returns it; throws SaveFileError when it cannot.
  template <class T>
  T Seialize(const std::string& file, const T& record);
  // The bytes of `file`; throws SaveFileError when they cannot be read.
  std::string ReadText(const char* file) const;
  // The record that `text`, read from `file`, holds, adding to `notes` what it does not hold of
  // the text and to `unread` the fields it left at their defaults; throws SaveFileError when it
  // holds none.
  template <class T>
  T Deserialize(const std::string& file, const std::string& text, XmlNotes& notes,
                XmlUnread& unread);

  // Start-up: reads `file`, or puts `fallback` in its place (keeping an unreadable file aside).
  template <class T>
  void LoadFile(const char* file, T& record, const T& fallback, FileState state);
  // Reads `file` into `record`; a record that needed repair is logged, the original kept aside
  // and the repaired record written. Throws SaveFileError when the file cannot be read.
  template <class T>
  void ReadInto(const char* file, T& record, std::optional<std::string>& text);
  // Reads `file` afresh unless the record in memory is the authority for it; returns `record`.
  template <class T>
  T& Refresh(const char* file, T& record);
  // Writes `record` to `file`; a failure is logged and leaves memory the authority.
  template <class T>
  void Save(const char* file, const T& record);
  // Refreshes `record`, sets its `field` to `value` and saves it.
  template <class T, class V>
  void SetField(const char* file, T& record, V T::*field, std::type_identity_t<V> value);
  // When the data folder is gone, makes it again and writes every record this run holds into
  // it; returns whether it did.
  bool MakeFolderAgain();
  // Keeps the file as "<file><suffix>" under the first free name: a copy of `original` when it
  // was read (a copy leaves a symbolic link in place), with the file's permissions, else the
  // file itself, moved. On success `kept` is the copy's path.
  FileResult KeepCopy(const char* file, const std::optional<std::string>& original,
                      const char* suffix, std::string& kept);
  // The n-th name of a copy: "<path><suffix>", then "<path><suffix>.1", ...
  static std::string CopyName(const std::string& path, const char* suffix, int n);
  // Removes the temporary files that interrupted writes of `path`, or of a copy of it, left
  // behind, and returns how many.
  int RemoveTemporaries(const std::string& path);

  // The state of lesson `lessonid` in the file that keeps it, read afresh.
  LessonState& Lesson(int lessonid);
  // Writes the file that keeps lesson `lessonid`.
  void SaveLesson(int lessonid);
  // The answer log's record, read from its file on first use.
  AnswerLog& AnswerLogRecord();
  TimeAttackRank& Category(int cat);

  // By time only: negative when a is faster, so sorting with it lists the fastest first.
  static int descendingCompare(const TimeAttackResult& a, const TimeAttackResult& b);
  // The reverse order, slowest first.
  static int Compare(const TimeAttackResult& a, const TimeAttackResult& b);

  std::vector<TimeAttackRank> _ranking;
  std::vector<LessonState> _lessonList;
  Setting _setting;
  UserRate _userRateData;
  Preference _preference;
  Progress _progress;
  AnswerLog _answerLog;
  bool answerLogLoaded_ = false;
  bool folderUsable_ = false;
  AnzanRecord _anzan;
  ProductLessons _productLessons;
  std::string BASEPATH;
  bool adRequest = false;

  FileSystem* files_ = nullptr;
  Log* log_ = nullptr;
  std::map<std::string, FileState> fileStates_;
  // Saves each file's record, by file name, for MakeFolderAgain.
  std::map<std::string, std::function<void()>> writers_;
  bool makingFolderAgain_ = false;
  bool holdDefaults_ = false;
  // The files a first start found missing and has not written yet, in the order they loaded.
  std::vector<const char*> heldDefaults_;
  // The bytes each record in memory was read from or written as, while nothing has changed it
  // since: a query that reads the same bytes again need not parse them again.
  std::map<std::string, std::string> readFrom_;
  // The stamp of each file as it was last read or written: while it stays, a query need not
  // read the file again.
  std::map<std::string, FileStamp> stamps_;
};

}  // namespace zorvella
