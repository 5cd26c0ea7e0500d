#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "StoreFixture.h"

namespace zorvella {
namespace {

using Store = ApplicationData;

constexpr auto kAllFiles = Store::kSaveFiles;

std::string Golden(const char* file) {
  std::ifstream in(std::string(ZORVELLA_TEST_DATA) + "/core" + file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
const std::string kNamespaces =
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

std::string LessonListOf(const std::vector<std::pair<bool, int>>& enabledAndCount) {
  std::string text = kDeclaration + "<ArrayOfLessonState" + kNamespaces + ">\n";
  for (const auto& [enabled, count] : enabledAndCount) {
    text += "  <LessonState>\n    <enabled>" + std::string(enabled ? "true" : "false") +
            "</enabled>\n    <practiceCnt>" + std::to_string(count) +
            "</practiceCnt>\n  </LessonState>\n";
  }
  return text + "</ArrayOfLessonState>\n";
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST_F(StoreTest, FirstStartWritesTheDefaultFiles) {
  Start();
  for (const char* file : kAllFiles) {
    EXPECT_EQ(FileText(file), Golden(file)) << file;
  }
  EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0);
  // A second start reads them as they are and rewrites nothing.
  Start();
  for (const char* file : kAllFiles) EXPECT_EQ(files_.replaceCount(PathOf(file)), 1) << file;
}

// A host that draws its first screen before writing: the defaults stand in memory, a change
// made meanwhile writes its own file, and the rest are written later as a first start writes
// them, without the changed file being written over.
TEST_F(StoreTest, HeldDefaultsAreWrittenLaterExceptWhereAChangeWroteFirst) {
  store_ = std::make_unique<Store>();
  store_->HoldDefaults();
  store_->Load(Services{&app_, &files_, &log_, nullptr, nullptr});
  for (const char* file : kAllFiles) EXPECT_EQ(files_.replaceCount(PathOf(file)), 0) << file;
  EXPECT_TRUE(store_->GetLessonEnabled(0));
  EXPECT_TRUE(store_->GetSoundOn());
  for (const char* file : kAllFiles) EXPECT_EQ(files_.readCount(PathOf(file)), 0) << file;

  store_->SetSoundOn(false);
  const std::string changed = FileText(Store::PREFERENCE_FILE);
  EXPECT_NE(changed, Golden(Store::PREFERENCE_FILE));
  store_->WriteDefaults();
  for (const char* file : kAllFiles) {
    if (file == Store::PREFERENCE_FILE) continue;
    EXPECT_EQ(FileText(file), Golden(file)) << file;
  }
  EXPECT_EQ(FileText(Store::PREFERENCE_FILE), changed);
  EXPECT_EQ(files_.replaceCount(PathOf(Store::PREFERENCE_FILE)), 1);
  EXPECT_EQ(log_.CountAtLeast(LogLevel::Info), 0);

  // Written once: the next start is no first start.
  store_->WriteDefaults();
  Start();
  EXPECT_FALSE(store_->GetSoundOn());
  for (const char* file : kAllFiles) EXPECT_EQ(files_.replaceCount(PathOf(file)), 1) << file;
}

TEST_F(StoreTest, DataFolderDependsOnThePlatform) {
  struct Case {
    RuntimePlatform platform;
    std::string expectedFolder;  // under the test's root
  };
  const std::vector<Case> cases = {
      {RuntimePlatform::Android, "/persistent"},
      {RuntimePlatform::IPhone, "/persistent/AppData"},
      {RuntimePlatform::Other, "/data"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(root_ + "/persistent");
    std::filesystem::remove_all(root_ + "/data");
    // A phone's persistent folder always exists; the store creates only its own folders.
    ASSERT_TRUE(files_.CreateFolder(root_ + "/persistent"));
    app_.runtimePlatform = c.platform;
    Start();
    EXPECT_EQ(store_->BasePath(), root_ + c.expectedFolder);
    EXPECT_EQ(FileText(Store::LESSON_LIST_FILE), Golden(Store::LESSON_LIST_FILE));
  }
}

TEST_F(StoreTest, AnUninitialisedColourBecomesTheDefaultAndTheRestIsKept) {
  WriteData(Store::SETTING_FILE, kDeclaration + "<Setting" + kNamespaces +
                                     ">\n  <scale>7</scale>\n  <posi>-30</posi>\n"
                                     "  <colorInited>false</colorInited>\n  <sorobanColor>\n"
                                     "    <r>0.1</r>\n    <g>0.2</g>\n    <b>0.3</b>\n"
                                     "    <a>1</a>\n  </sorobanColor>\n</Setting>\n");
  Store& store = Start();
  EXPECT_EQ(store.GetSorobanScale(), 7);
  EXPECT_EQ(store.GetSorobanPosi(), -30);
  EXPECT_EQ(store.GetSorobanColor(), Store::kDefaultSorobanColor);
  std::string expected = Golden(Store::SETTING_FILE);
  expected.replace(expected.find("<scale>10"), 9, "<scale>7");
  expected.replace(expected.find("<posi>0"), 7, "<posi>-30");
  EXPECT_EQ(FileText(Store::SETTING_FILE), expected);
}

// Each unreadable file is moved aside with its content, under a name that says so, and its
// default is written; progress never vanishes without a copy.
TEST_F(StoreTest, UnreadableFilesAreKeptAsideAndReplacedByTheirDefaults) {
  struct Case {
    const char* file;
    std::string content;
  };
  const std::vector<Case> cases = {
      {Store::LESSON_LIST_FILE, LessonListOf({{true, 3}}).substr(0, 200)},
      {Store::LESSON_LIST_FILE, kDeclaration + "<Setting" + kNamespaces + "/>\n"},
      {Store::SETTING_FILE, kDeclaration + "<Setting><scale>12</scalf></Setting>\n"},
      {Store::SETTING_FILE, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Setting/>"},
      {Store::SETTING_FILE, "<Setting><?x " + Repeated("</a>", 5000) + "?>" +
                                Repeated("<a>", 5000) + Repeated("</a>", 5000) + "</Setting>"},
      {Store::LESSON_LIST_FILE, "<!DOCTYPE x [" + Repeated("</a>", 5000) + "]>" +
                                    Repeated("<a>", 5000) + Repeated("</a>", 5000)},
      {Store::USERRATE_FILE, "<UserRate><rated>&nosuch;</rated></UserRate>"},
      {Store::RANKING_FILE, "\x01 binary \xFF"},
      // Nested deeply enough to exhaust the stack of a recursive parser.
      {Store::RANKING_FILE, kDeclaration + "<ArrayOfTimeAttackRank>" +
                                Repeated("<TimeAttackRank>", 20000) +
                                Repeated("</TimeAttackRank>", 20000) + "</ArrayOfTimeAttackRank>"},
      {Store::USERRATE_FILE, ""},
      // What would cost far more memory than any save file: more elements or attributes than
      // any record holds, or more bytes, even of a record that is otherwise valid.
      {Store::SETTING_FILE, "<Setting>" + Repeated("<u/>", 10001) + "</Setting>"},
      {Store::SETTING_FILE, "<Setting>" + Repeated("<u a=\"1\"/>", 5001) + "</Setting>"},
      {Store::RANKING_FILE,
       Golden(Store::RANKING_FILE) + std::string(Store::kMostSaveFileBytes, ' ')},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(app_.dataFolder);
    WriteData(c.file, c.content);
    log_.Clear();
    Start();
    EXPECT_EQ(FileText(c.file), Golden(c.file)) << c.file;
    std::string kept;
    ASSERT_TRUE(files_.ReadFile(PathOf(c.file) + ".unreadable", kept)) << c.file;
    EXPECT_EQ(kept, c.content);
    EXPECT_TRUE(log_.Contains(PathOf(c.file) + ".unreadable")) << c.file;
  }
}

// The bounds lie far above any real file: a record padded to just under them reads as it is.
TEST_F(StoreTest, AFileJustInsideTheBoundsIsRead) {
  std::string padded = LessonListOf({{true, 3}});
  padded.insert(padded.find("</ArrayOfLessonState>"), Store::kMostSaveFileBytes - padded.size(),
                ' ');
  WriteData(Store::LESSON_LIST_FILE, padded);
  Store& store = Start();
  EXPECT_EQ(store.GetLessonPracticeCnt(0), 3);
  EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 1) << "only the missing entries are repaired";
}

TEST_F(StoreTest, AnotherUnreadableFileDoesNotOverwriteAnEarlierCopy) {
  WriteData(Store::LESSON_LIST_FILE, "first damage");
  Start();
  WriteData(Store::LESSON_LIST_FILE, "second damage");
  Start();
  std::string first, second;
  ASSERT_TRUE(files_.ReadFile(PathOf(Store::LESSON_LIST_FILE) + ".unreadable", first));
  ASSERT_TRUE(files_.ReadFile(PathOf(Store::LESSON_LIST_FILE) + ".unreadable.1", second));
  EXPECT_EQ(first, "first damage");
  EXPECT_EQ(second, "second damage");
}

TEST_F(StoreTest, AnUnreadableFileThatCannotBeMovedAsideIsNeverOverwritten) {
  const std::string path = app_.dataFolder + Store::LESSON_LIST_FILE;
  WriteData(Store::LESSON_LIST_FILE, "damaged progress");
  files_.FailRenamesOnto(path + ".unreadable");
  Store& store = Start();
  EXPECT_TRUE(log_.Contains("nor keep a copy"));
  // The application goes on with the defaults in memory and leaves the file alone.
  EXPECT_TRUE(store.GetLessonEnabled(0));
  EXPECT_EQ(store.IncLessonPracticeCnt(0), 1);
  EXPECT_EQ(store.GetLessonPracticeCnt(0), 1);
  EXPECT_EQ(FileText(Store::LESSON_LIST_FILE), "damaged progress");
}

// A category of 500 entries, slowest first, with ranks of its own: it is read as the ranking
// the application keeps, fastest first, densely ranked, the entries below the fifth rank gone.
TEST_F(StoreTest, ARankingOfManyUnsortedEntriesIsRankedAndTrimmed) {
  std::string entries;
  for (int i = 500; i > 0; --i) {
    entries += "      <TimeAttackResult>\n        <name>R" + std::to_string(i) +
               "</name>\n        <time>" + std::to_string(1000 + i / 2) +
               "</time>\n        <rank>2147483647</rank>\n      </TimeAttackResult>\n";
  }
  WriteData(Store::RANKING_FILE, kDeclaration + "<ArrayOfTimeAttackRank" + kNamespaces +
                                     ">\n  <TimeAttackRank>\n    <ranking>\n" + entries +
                                     "    </ranking>\n  </TimeAttackRank>\n"
                                     "</ArrayOfTimeAttackRank>\n");
  Store& store = Start();
  EXPECT_TRUE(log_.Contains("needed repair"));
  const std::vector<Store::TimeAttackResult> list = store.GetRankingList(0);
  std::vector<std::pair<int, int>> ranks;  // time and rank
  for (const Store::TimeAttackResult& entry : list) ranks.emplace_back(entry.time, entry.rank);
  const std::vector<std::pair<int, int>> expected = {{1000, 1}, {1001, 2}, {1001, 2},
                                                     {1002, 3}, {1002, 3}, {1003, 4},
                                                     {1003, 4}, {1004, 5}, {1004, 5}};
  EXPECT_EQ(ranks, expected);
  EXPECT_EQ(store.GetRankingByTime(0, 1005), -1);
  EXPECT_EQ(store.GetRankingList(2).size(), 0u);
}

TEST_F(StoreTest, ShortFilesAreCompletedWithDefaultEntries) {
  WriteData(Store::LESSON_LIST_FILE, LessonListOf({{true, 5}, {true, 2}, {false, 0}}));
  WriteData(Store::RANKING_FILE, kDeclaration + "<ArrayOfTimeAttackRank" + kNamespaces +
                                     ">\n  <TimeAttackRank>\n    <ranking>\n"
                                     "      <TimeAttackResult>\n        <name>Aki</name>\n"
                                     "        <time>1234</time>\n        <rank>1</rank>\n"
                                     "      </TimeAttackResult>\n    </ranking>\n"
                                     "  </TimeAttackRank>\n</ArrayOfTimeAttackRank>\n");
  Store& store = Start();
  EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 2);
  // Progress that was there is kept; the missing lessons and categories work as new ones.
  EXPECT_EQ(store.GetLessonPracticeCnt(0), 5);
  EXPECT_EQ(store.GetLessonPracticeCnt(1), 2);
  EXPECT_FALSE(store.GetLessonEnabled(7));
  EXPECT_EQ(store.GetTimeByRanking(0, 0), 1234);
  EXPECT_EQ(store.GetRankingByTime(2, 500), 1);
  // The completed records were written, so the next start reads them without a word.
  log_.Clear();
  Start();
  EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0);
  EXPECT_EQ(store_->GetLessonPracticeCnt(1), 2);

  // A list with no entries at all opens the first lesson like the default list does.
  WriteData(Store::LESSON_LIST_FILE, LessonListOf({}));
  Start();
  EXPECT_EQ(FileText(Store::LESSON_LIST_FILE), Golden(Store::LESSON_LIST_FILE));
}

TEST_F(StoreTest, ElementsInAnyOrderAreReadAndMissingOnesRepaired) {
  const std::string original = kDeclaration + "<UserRate" + kNamespaces +
                               ">\n  <execcount>7</execcount>\n  <rated>true</rated>\n"
                               "</UserRate>\n";
  WriteData(Store::USERRATE_FILE, original);
  Store& store = Start();
  EXPECT_TRUE(store.GetRated());
  EXPECT_FALSE(store.GetRateReqFlg());
  store.IncExecCnt();
  store.IncExecCnt();
  store.IncExecCnt();
  EXPECT_TRUE(store.GetRateReqFlg()) << "the count read was 7";
  EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 1);
  EXPECT_TRUE(log_.Contains("UserRate: no <ratereq>; its default is used"));
  std::string kept;
  ASSERT_TRUE(files_.ReadFile(PathOf(Store::USERRATE_FILE) + ".repaired", kept));
  EXPECT_EQ(kept, original);
}

// The files of a user with some progress, each damaged as a flipped byte or a bad value would
// damage it. Each damaged file is repaired in memory, logged, kept byte for byte beside itself
// and rewritten, so the next start reads it without a word.
class RepairTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Store& store = Start();
    for (int run = 0; run < 3; ++run) store.IncLessonPracticeCnt(0);
    store.SetExplainFinished(1);
    store.AddRanking(1, "そろばん", 3456);
    store.AddRanking(1, "Ken", 4000);
    store.SetSorobanParam(20, 7, Color{0.25f, 0.5f, 0.75f, 1.0f});
    Progress progress;
    progress.answers = 12;
    progress.mastery = {{"direct", 0.5f, 12, 10, 12}, {"five+4", 0.25f, 4, 1, 11}};
    progress.days = {{20440, 8, 6, 300, 0, 0, 0, "direct 8 6,five+4 2 0", 5, 3},
                     {20441, 4, 4, 120, 0, 2345, 0, "direct 4 4,five+4 2 1", 2, 2}};
    store.SetProgress(progress);
    store.AddAnzanResult(0, 80);
    store.AddAnzanResult(0, 60);
    store.AddAnzanResult(1, 40);
    store.SetAnzanPace(150);
    store.SetAnzanCaptions(false);
    store.AddExamSitting({"league", 10, {{120}, {90}}, 611, 20440, false});
    store.AddExamSitting({"mental", 9, {{150}, {70}, {0}}, 300, 20441, true});
    for (const char* file : kAllFiles) saved_[file] = FileText(file);
  }

  std::map<std::string, std::string> saved_;
};

TEST_F(RepairTest, DamagedFilesAreRepairedLoggedAndKeptBesideThemselves) {
  struct Case {
    const char* file;
    std::string from, to;  // the damage: the first `from` becomes `to`, an element's end tag too
    std::function<bool(Store&)> repaired;
  };
  const std::vector<Case> cases = {
      {Store::LESSON_LIST_FILE, "<practiceCnt>3</practiceCnt>", "<practiceCnu>3</practiceCnu>",
       [](Store& s) { return s.GetLessonPracticeCnt(0) == 0 && s.GetLessonEnabled(0); }},
      {Store::LESSON_LIST_FILE, "<practiceCnt>3<", "<practiceCnt>-1<",
       [](Store& s) { return s.GetLessonPracticeCnt(0) == 0; }},
      // At the most runs the practice is finished, or each later perfect run would count on past
      // the most and be repaired again.
      {Store::LESSON_LIST_FILE, "<practiceCnt>3<", "<practiceCnt>2147483647<",
       [](Store& s) { return s.GetLessonPracticeCnt(0) == 5 && s.GetLessonPracticeFinished(0); }},
      {Store::LESSON_LIST_FILE, "<practiceCnt>3<", "<practiceCnt>5<",
       [](Store& s) { return s.GetLessonPracticeCnt(0) == 5 && s.GetLessonPracticeFinished(0); }},
      {Store::LESSON_LIST_FILE, "<explainFinished>true</explainFinished>",
       "<explainFinishee>true</explainFinishee>",
       [](Store& s) { return !s.GetExplainFinished(1); }},
      {Store::RANKING_FILE, "<TimeAttackResult>", "<TimeAttackResulu>",
       [](Store& s) { return s.GetRankingList(1).size() == 1; }},
      {Store::SETTING_FILE, "<sorobanColor>", "<sorobanColos>",
       [](Store& s) { return s.GetSorobanColor() == Store::kDefaultSorobanColor; }},
      {Store::SETTING_FILE, "<scale>7<", "<scale>-2147483648<",
       [](Store& s) { return s.GetSorobanScale() == 5; }},
      {Store::SETTING_FILE, "<scale>7<", "<scale>0<",
       [](Store& s) { return s.GetSorobanScale() == 5; }},
      {Store::SETTING_FILE, "<scale>7<", "<scale>11<",
       [](Store& s) { return s.GetSorobanScale() == 10; }},
      {Store::SETTING_FILE, "<posi>20<", "<posi>1000<",
       [](Store& s) { return s.GetSorobanPosi() == 100; }},
      {Store::SETTING_FILE, "<posi>20<", "<posi>-15<",
       [](Store& s) { return s.GetSorobanPosi() == -20; }},
      {Store::SETTING_FILE, "<r>0.25<", "<r>NaN<",
       [](Store& s) { return s.GetSorobanColor().r == Store::kDefaultSorobanColor.r; }},
      {Store::SETTING_FILE, "<g>0.5<", "<g>INF<",
       [](Store& s) { return s.GetSorobanColor().g == 1.0f; }},
      {Store::SETTING_FILE, "<b>0.75<", "<b>-99999<",
       [](Store& s) { return s.GetSorobanColor().b == 0.0f; }},
      // A value that does not parse costs that value, not the file: one flipped byte in a
      // lesson's flag keeps every other lesson's progress.
      {Store::LESSON_LIST_FILE, "<explainFinished>true<", "<explainFinished>trve<",
       [](Store& s) { return !s.GetExplainFinished(1) && s.GetLessonPracticeCnt(0) == 3; }},
      {Store::SETTING_FILE, "<scale>7<", "<scale>big<",
       [](Store& s) { return s.GetSorobanScale() == 10 && s.GetSorobanPosi() == 20; }},
      {Store::PROGRESS_FILE, "<known>0.5<", "<known>7<",
       [](Store& s) { return s.GetProgress().mastery[0].known == 1.0f; }},
      {Store::PROGRESS_FILE, "<known>0.5<", "<known>NaN<",
       [](Store& s) { return s.GetProgress().mastery[0].known == 0.0f; }},
      {Store::PROGRESS_FILE, "<right>10<", "<right>13<",
       [](Store& s) { return s.GetProgress().mastery[0].right == 12; }},
      {Store::PROGRESS_FILE, "<lastSeen>12<", "<lastSeen>99<",
       [](Store& s) { return s.GetProgress().mastery[0].lastSeen == 12; }},
      {Store::PROGRESS_FILE, "<key>five+4<", "<key>direct<",
       [](Store& s) { return s.GetProgress().mastery.size() == 1; }},
      {Store::PROGRESS_FILE, "<day>20441<", "<day>20439<",
       [](Store& s) {
         const auto& days = s.GetProgress().days;
         return days.size() == 2 && days[0].day == 20439 && days[0].problems == 4;
       }},
      {Store::PROGRESS_FILE, "<day>20441<", "<day>20440<",
       [](Store& s) { return s.GetProgress().days.size() == 1; }},
      // The day's mental arithmetic is a part of its problems, and its right ones of it; a file
      // written before it was kept reads none.
      {Store::PROGRESS_FILE, "<mental>5<", "<mental>9<",
       [](Store& s) { return s.GetProgress().days[0].mental == 8; }},
      {Store::PROGRESS_FILE, "<mentalRight>3<", "<mentalRight>7<",
       [](Store& s) { return s.GetProgress().days[0].mentalRight == 5; }},
      {Store::PROGRESS_FILE, "<mental>5</mental>", "",
       [](Store& s) {
         const DayProgress& day = s.GetProgress().days[0];
         return day.mental == 0 && day.mentalRight == 0;
       }},
      {Store::PROGRESS_FILE, "<day>20441<", "<day>2147483647<",
       [](Store& s) {
         const DayProgress& moved = s.GetProgress().days[1];
         return moved.mental == 2 && moved.mentalRight == 2;
       }},
      {Store::PROGRESS_FILE, "<problems>8<", "<problems>-8<",
       [](Store& s) {
         const DayProgress& day = s.GetProgress().days[0];
         return day.problems == 0 && day.right == 0 && day.seconds == 300;
       }},
      {Store::PROGRESS_FILE, "direct 8 6,", "direct 8 9,",
       [](Store& s) { return s.GetProgress().days[0].techniques == "direct 8 8,five+4 2 0"; }},
      {Store::PROGRESS_FILE, "direct 8 6,", "direct 8,",
       [](Store& s) { return s.GetProgress().days[0].techniques == "five+4 2 0"; }},
      {Store::PROGRESS_FILE, "direct 8 6,", "direct 08  6,",
       [](Store& s) { return s.GetProgress().days[0].techniques == "five+4 2 0"; }},
      {Store::PROGRESS_FILE, "direct 4 4,five+4", "five+4 4 4,five+4",
       [](Store& s) { return s.GetProgress().days[1].techniques == "five+4 4 4"; }},
      // Days outside the calendar or ahead of the clock, and counts and times no learner makes
      // in a day, are brought back within them before anything sums or draws them.
      {Store::PROGRESS_FILE, "<day>20440<", "<day>-2147483648<",
       [](Store& s) { return s.GetProgress().days.size() == 1; }},
      {Store::PROGRESS_FILE, "<day>20441<", "<day>2147483647<",
       [](Store& s) {
         const auto& days = s.GetProgress().days;
         return days.size() == 2 && days[1].day == LocalDayNow() && days[1].problems == 4 &&
                days[1].best2 == 2345;
       }},
      {Store::PROGRESS_FILE, "<day>20441<", "<day>2932000<",
       [](Store& s) { return s.GetProgress().days.back().day == LocalDayNow(); }},
      {Store::PROGRESS_FILE, "<problems>8<", "<problems>2147483647<",
       [](Store& s) { return s.GetProgress().days[0].problems == Progress::kMostDayProblems; }},
      {Store::PROGRESS_FILE, "<seconds>300<", "<seconds>2147483647<",
       [](Store& s) { return s.GetProgress().days[0].seconds == Progress::kMostDaySeconds; }},
      {Store::PROGRESS_FILE, "<best2>2345<", "<best2>2147483647<",
       [](Store& s) { return s.GetProgress().days[1].best2 == Progress::kMostRunTime; }},
      {Store::PROGRESS_FILE, "direct 8 6,", "direct 2147483647 6,",
       [](Store& s) { return s.GetProgress().days[0].techniques == "direct 86400 6,five+4 2 0"; }},
      {Store::RANKING_FILE, "<time>3456<", "<time>-5<",
       [](Store& s) { return s.GetRankingList(1)[0].time == 0; }},
      {Store::RANKING_FILE, "<time>3456<", "<time>5000<",
       [](Store& s) {
         const auto list = s.GetRankingList(1);
         return list[0].name == "Ken" && list[0].rank == 1 && list[1].rank == 2;
       }},
      {Store::RANKING_FILE, "<rank>2<", "<rank>2147483647<",
       [](Store& s) { return s.GetRankingList(1)[1].rank == 2; }},
      {Store::USERRATE_FILE, "</execcount>", "e3</execcount>", nullptr},
      {Store::USERRATE_FILE, "<rated>false", "<rated a=\"1\">false", nullptr},
      {Store::USERRATE_FILE, "</UserRate>", "<!-- note --></UserRate>", nullptr},
      {Store::PREFERENCE_FILE, "<volume>80<", "<volume>900<",
       [](Store& s) { return s.GetSoundVolume() == 100 && s.GetFurigana(); }},
      {Store::PREFERENCE_FILE, "<furigana>true<", "<furigana>yes<",
       [](Store& s) { return s.GetFurigana() && s.GetSoundVolume() == 80; }},
      {Store::ANZAN_FILE, "<best>80<", "<best>800<",
       [](Store& s) { return s.GetAnzan().levels[0].best == 100 && s.GetAnzan().Passed(0); }},
      // A best below the last test is no best: the last one stands for it.
      {Store::ANZAN_FILE, "<best>40<", "<best>10<",
       [](Store& s) { return s.GetAnzan().levels[1].best == 40; }},
      {Store::ANZAN_FILE, "<attempts>1<", "<attempts>0<",
       [](Store& s) { return s.GetAnzan().levels[1].attempts == 1; }},
      {Store::ANZAN_FILE, "<pace>150<", "<pace>5<",
       [](Store& s) { return s.GetAnzan().pace == 100 && s.GetAnzan().levels[0].attempts == 2; }},
      // A switch that does not read shows the captions again, and costs nothing else.
      {Store::ANZAN_FILE, "<captions>false<", "<captions>maybe<",
       [](Store& s) { return s.GetAnzan().captions && s.GetAnzan().pace == 150; }},
      {Store::ANZAN_FILE, "<AnzanLevel>", "<AnzanLeveL>",
       [](Store& s) { return s.GetAnzan().levels.size() == 20; }},
      {Store::EXAM_FILE, "<points>120<", "<points>800<",
       [](Store& s) { return s.GetExams().sittings[0].sections[0].points == 200; }},
      {Store::EXAM_FILE, "<level>10<", "<level>0<",
       [](Store& s) { return s.GetExams().sittings[0].level == 1; }},
      {Store::EXAM_FILE, "<seconds>611<", "<seconds>-5<",
       [](Store& s) { return s.GetExams().sittings[0].seconds == 0; }},
      // Sat under a clock set years ahead: the sitting stays, on today.
      {Store::EXAM_FILE, "<day>20440<", "<day>2900000<",
       [](Store& s) { return s.GetExams().sittings[0].day == s.today(); }},
      // A sitting that names no body is no paper anyone sat; the other stays whole.
      {Store::EXAM_FILE, "<body>league<", "<body><",
       [](Store& s) {
         const ExamRecord& exams = s.GetExams();
         return exams.sittings.size() == 1 && exams.sittings[0].abandoned &&
                exams.sittings[0].sections.size() == 3;
       }},
  };
  for (const Case& c : cases) {
    const std::string path = app_.dataFolder + c.file;
    std::string damaged = saved_[c.file];
    ASSERT_NE(damaged.find(c.from), std::string::npos) << c.from;
    const size_t at = damaged.find(c.from);
    damaged.replace(at, c.from.size(), c.to);
    // A renamed element is renamed in its end tag too, or the file would not be XML at all.
    if (c.from[0] == '<' && c.from[1] != '/' && c.from.find('>') == c.from.size() - 1) {
      const std::string end = "</" + c.from.substr(1);
      damaged.replace(damaged.find(end, at), end.size(), "</" + c.to.substr(1));
    }
    for (const char* file : kAllFiles) WriteData(file, saved_[file]);
    WriteData(c.file, damaged);
    std::filesystem::remove(path + ".repaired");
    log_.Clear();
    Store& store = Start();
    const std::string what = std::string(c.file) + " with " + c.to;
    if (c.repaired) {
      EXPECT_TRUE(c.repaired(store)) << what;
    }
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 1) << what;
    EXPECT_TRUE(log_.Contains(path + " needed repair")) << what;
    std::string kept;
    ASSERT_TRUE(files_.ReadFile(path + ".repaired", kept)) << what;
    EXPECT_EQ(kept, damaged) << what;
    // The repaired record was written: the next start says nothing and rewrites nothing.
    const std::string rewritten = FileText(c.file);
    EXPECT_NE(rewritten, damaged) << what;
    log_.Clear();
    Start();
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0)
        << what << ": " << log_.entries().front().message;
    EXPECT_EQ(FileText(c.file), rewritten) << what;
  }
}

// A repair never takes away what the learner reached: whatever single value of the lesson list
// or the colour flag is lost, the record read is one the application itself could have written,
// and each lesson, practice and test reached stays reachable.
TEST_F(StoreTest, ARepairKeepsTheLessonRulesAndWhatTheLearnerReached) {
  Store& store = Start();
  store.SetExplainFinished(0);
  for (int run = 0; run < 5; ++run) store.IncLessonPracticeCnt(0);
  store.SetTestFinished(0);
  store.SetExplainFinished(1);
  for (int run = 0; run < 4; ++run) store.IncLessonPracticeCnt(1);
  const Color chosen{0.25f, 0.5f, 0.75f, 1.0f};
  store.SetSorobanParam(20, 7, chosen);
  const std::string lessons = FileText(Store::LESSON_LIST_FILE);
  const std::string setting = FileText(Store::SETTING_FILE);

  struct Case {
    const char* file;
    int entry;  // the lesson entry damaged, or -1 for the setting
    std::string from, to;
    std::function<bool(Store&)> kept;
  };
  const auto lessonZeroIntact = [](Store& s) {
    return s.GetLessonEnabled(0) && s.GetExplainFinished(0) && s.GetLessonPracticeCnt(0) == 5 &&
           s.GetLessonPracticeFinished(0) && s.GetTestFinished(0) && s.GetLessonEnabled(1);
  };
  const std::vector<Case> cases = {
      {Store::LESSON_LIST_FILE, 0, "<enabled>true<", "<enabled>trve<", lessonZeroIntact},
      {Store::LESSON_LIST_FILE, 0, "<enabled>true</enabled>", "", lessonZeroIntact},
      {Store::LESSON_LIST_FILE, 0, "<enabled>true<", "<enabled>false<", lessonZeroIntact},
      {Store::LESSON_LIST_FILE, 1, "<enabled>true<", "<enabled>trve<", lessonZeroIntact},
      {Store::LESSON_LIST_FILE, 1, "<enabled>true</enabled>", "", lessonZeroIntact},
      {Store::LESSON_LIST_FILE, 1, "<enabled>true<", "<enabled>false<", lessonZeroIntact},
      {Store::LESSON_LIST_FILE, 0, "<lessonFinished>true<", "<lessonFinished>trve<",
       lessonZeroIntact},
      {Store::LESSON_LIST_FILE, 0, "<practiceFinished>true<", "<practiceFinished>trve<",
       lessonZeroIntact},
      {Store::LESSON_LIST_FILE, 0, "<explainFinished>true<", "<explainFinished>trve<",
       lessonZeroIntact},
      // A finished practice whose count is damaged keeps its count of five, which opens the test.
      {Store::LESSON_LIST_FILE, 0, "<practiceCnt>5<", "<practiceCnt>4<", lessonZeroIntact},
      {Store::LESSON_LIST_FILE, 0, "<practiceCnt>5<", "<practiceCnt>0<", lessonZeroIntact},
      {Store::LESSON_LIST_FILE, 0, "<practiceCnt>5<", "<practiceCnt>%<", lessonZeroIntact},
      {Store::LESSON_LIST_FILE, 1, "<explainFinished>true<", "<explainFinished>trve<",
       [](Store& s) { return s.GetExplainFinished(1) && s.GetLessonPracticeCnt(1) == 4; }},
      {Store::LESSON_LIST_FILE, 1, "<practiceFinished>false<", "<practiceFinished>fakse<",
       [](Store& s) { return !s.GetLessonPracticeFinished(1) && s.GetLessonPracticeCnt(1) == 4; }},
      {Store::SETTING_FILE, -1, "<colorInited>true<", "<colorInited>trve<",
       [&](Store& s) { return s.GetSorobanColor() == chosen && s.GetSorobanScale() == 7; }},
      {Store::SETTING_FILE, -1, "<colorInited>true</colorInited>", "",
       [&](Store& s) { return s.GetSorobanColor() == chosen; }},
  };
  for (const Case& c : cases) {
    std::string damaged = c.entry < 0 ? setting : lessons;
    size_t at = 0;
    for (int entry = 0; entry <= c.entry; ++entry) at = damaged.find("<LessonState>", at + 1);
    at = damaged.find(c.from, at);
    ASSERT_NE(at, std::string::npos) << c.from;
    damaged.replace(at, c.from.size(), c.to);
    WriteData(Store::LESSON_LIST_FILE, c.entry < 0 ? lessons : damaged);
    WriteData(Store::SETTING_FILE, c.entry < 0 ? damaged : setting);
    const std::string what =
        std::string(c.file) + " entry " + std::to_string(c.entry) + ": " + c.from + " as " + c.to;
    log_.Clear();
    EXPECT_TRUE(c.kept(Start())) << what;
    EXPECT_TRUE(log_.Contains("needed repair")) << what;
    // And at every later start, from the rewritten file.
    log_.Clear();
    EXPECT_TRUE(c.kept(Start())) << what;
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << what;
  }
}

// Two years of days at most: the oldest fall away, whether a file holds more or a new day is added.
TEST_F(StoreTest, ProgressKeepsTwoYearsOfDaysTheNewest) {
  Progress progress;
  for (int day = 0; day < Progress::kMostDays + 40; ++day) {
    progress.days.push_back(DayProgress{});
    progress.days.back().day = 1000 + day;
    progress.days.back().problems = 1;
  }
  Start().SetProgress(progress);
  const Progress kept = store_->GetProgress();
  ASSERT_EQ(kept.days.size(), static_cast<size_t>(Progress::kMostDays));
  EXPECT_EQ(kept.days.front().day, 1040);
  EXPECT_EQ(kept.days.back().day, 1000 + Progress::kMostDays + 39);
  EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0);
  EXPECT_EQ(Start().GetProgress(), kept) << "read back as written";

  // A file written by hand with more days is repaired the same way, with a copy.
  std::string text = FileText(Store::PROGRESS_FILE);
  const std::string extra = "    <DayProgress>\n      <day>5</day>\n    </DayProgress>\n";
  text.insert(text.find("    <DayProgress>"), extra);
  WriteData(Store::PROGRESS_FILE, text);
  log_.Clear();
  EXPECT_EQ(Start().GetProgress().days.front().day, 1040);
  EXPECT_TRUE(log_.Contains(PathOf(Store::PROGRESS_FILE) + " needed repair"));
  std::string copy;
  EXPECT_TRUE(files_.ReadFile(PathOf(Store::PROGRESS_FILE) + ".repaired", copy));
}

// Should the copy fail, the file stays as it is: the repaired data lives in memory only.
TEST_F(RepairTest, AFileThatNeedsRepairButCannotBeCopiedIsLeftAlone) {
  std::string damaged = saved_[Store::SETTING_FILE];
  damaged.replace(damaged.find("<scale>7<"), 9, "<scale>0<");
  WriteData(Store::SETTING_FILE, damaged);
  files_.FailRenamesOnto(app_.dataFolder + Store::SETTING_FILE + ".repaired");
  Store& store = Start();
  EXPECT_EQ(store.GetSorobanScale(), 5);
  EXPECT_TRUE(log_.Contains("no copy of it can be kept"));
  store.SetSorobanParam(0, 8, Color{});
  EXPECT_EQ(store.GetSorobanScale(), 8);
  EXPECT_EQ(FileText(Store::SETTING_FILE), damaged);
}

// A file damaged while the application runs is kept too before the next change replaces it.
TEST_F(RepairTest, AFileDamagedDuringARunIsKeptBeforeItIsReplaced) {
  Store& store = Start();
  WriteData(Store::LESSON_LIST_FILE, "damaged meanwhile");
  EXPECT_EQ(store.GetLessonPracticeCnt(0), 3);
  store.IncLessonPracticeCnt(0);
  std::string kept;
  ASSERT_TRUE(files_.ReadFile(PathOf(Store::LESSON_LIST_FILE) + ".unreadable", kept));
  EXPECT_EQ(kept, "damaged meanwhile");
  EXPECT_EQ(Start().GetLessonPracticeCnt(0), 4);
}

// Anything but a regular file where a save file belongs is said once, left alone and never
// read: a pipe would block the read for ever, a folder cannot be replaced.
TEST_F(RepairTest, WhatIsNotARegularFileIsLeftAloneAndSaidOnce) {
  for (const bool folder : {true, false}) {
    const std::string path = app_.dataFolder + Store::RANKING_FILE;
    std::filesystem::remove_all(path);
    if (folder) {
      ASSERT_TRUE(files_.CreateFolder(path + "/inside"));
    } else {
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    }
    log_.Clear();
    Store& store = Start();
    store.AddRanking(0, "Mio", 900);
    EXPECT_EQ(store.GetRankingList(0).size(), 1u);
    store.AddRanking(0, "Ken", 1000);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 1) << folder;
    EXPECT_TRUE(log_.Contains(path + (folder ? " is a folder" : " is not a regular file")));
    EXPECT_EQ(std::filesystem::is_directory(path), folder);
    EXPECT_EQ(std::filesystem::is_fifo(path), !folder);
    EXPECT_EQ(store.GetLessonPracticeCnt(0), 3) << "the other files are read and written";
  }
}

// A kill during a write leaves its temporary file behind, and so does a kill while a copy of a
// damaged file is written; the next start removes them and keeps the copies that were made.
TEST_F(RepairTest, TemporaryFilesOfInterruptedWritesAreRemovedAtStartUp) {
  const std::string path = app_.dataFolder + Store::SETTING_FILE;
  const std::string file = Store::SETTING_FILE;
  WriteData((file + ".unreadable").c_str(), "an earlier copy");
  const std::vector<std::string> temporaries = {".tmp", ".tmp.77.1", ".unreadable.1.tmp.77.2",
                                                ".repaired.tmp.77.3"};
  for (const std::string& temporary : temporaries) WriteData((file + temporary).c_str(), "half");
  log_.Clear();
  Start();
  for (const std::string& temporary : temporaries) {
    EXPECT_FALSE(std::filesystem::exists(path + temporary)) << temporary;
  }
  EXPECT_TRUE(std::filesystem::exists(path + ".unreadable"));
  EXPECT_TRUE(log_.Contains("removed 4 temporary file(s) of " + path));
  EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0);
}

// A save file linked elsewhere by its user stays linked, through repairs too.
TEST_F(RepairTest, LinkedSaveFilesStayLinked) {
  const std::string path = app_.dataFolder + Store::SETTING_FILE;
  const std::string target = root_ + "/SettingElsewhere.xml";
  std::string damaged = saved_[Store::SETTING_FILE];
  damaged.replace(damaged.find("<scale>7<"), 9, "<scale>0<");
  ASSERT_TRUE(files_.ReplaceFile(target, damaged));
  std::filesystem::remove(path);
  std::filesystem::create_symlink(target, path);
  Store& store = Start();
  store.SetSorobanParam(40, 9, Color{});
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_NE(FileText(Store::SETTING_FILE).find("<scale>9<"), std::string::npos);
  std::string kept;
  ASSERT_TRUE(files_.ReadFile(path + ".repaired", kept));
  EXPECT_EQ(kept, damaged);
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Copies and temporaries are made in the data folder only, never through a link planted there,
// with the permissions of what they copy; only the application's own temporaries are removed.
// A save file linked elsewhere is still written through its link, keeping its permissions.
TEST_F(StoreTest, NothingOutsideTheDataFolderIsCreatedRemovedOrOpenedUp) {
  namespace fs = std::filesystem;
  Start();
  for (const char* file : kAllFiles) EXPECT_EQ(ModeOf(PathOf(file)), 0600u) << file;

  const std::string elsewhere = root_ + "/elsewhere";
  const std::string target = elsewhere + "/Lessons.xml";
  ASSERT_TRUE(files_.CreateFolder(elsewhere));
  ASSERT_TRUE(files_.ReplaceFile(target, "damaged progress"));
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  const std::vector<std::string> strangers = {target + ".tmp", target + ".tmp.old",
                                              target + ".tmp.1.2"};
  for (const std::string& stranger : strangers) ASSERT_TRUE(files_.ReplaceFile(stranger, "x"));
  const std::string lessons = PathOf(Store::LESSON_LIST_FILE);
  fs::remove(lessons);
  fs::create_symlink(target, lessons);

  // Damaged files whose copies' names are taken by links pointing outside, dangling or not.
  const std::string setting = PathOf(Store::SETTING_FILE);
  WriteData(Store::SETTING_FILE, "damaged setting");
  const std::string planted = elsewhere + "/planted";
  fs::create_symlink(planted, setting + ".unreadable");
  const std::string outsideFile = elsewhere + "/keep.txt";
  ASSERT_TRUE(files_.ReplaceFile(outsideFile, "someone else's"));
  fs::create_symlink(outsideFile, setting + ".unreadable.1");
  std::string damagedRate = FileText(Store::USERRATE_FILE);
  damagedRate.replace(damagedRate.find("<rated>false<"), 13, "<rated>flase<");
  WriteData(Store::USERRATE_FILE, damagedRate);
  const std::string rate = PathOf(Store::USERRATE_FILE);
  fs::create_symlink(planted, rate + ".repaired");

  log_.Clear();
  Start();
  EXPECT_TRUE(fs::is_symlink(lessons));
  EXPECT_EQ(FileText(Store::LESSON_LIST_FILE), Golden(Store::LESSON_LIST_FILE));
  EXPECT_EQ(ModeOf(target), 0640u);
  std::string kept;
  ASSERT_TRUE(files_.ReadFile(lessons + ".unreadable", kept));
  EXPECT_EQ(kept, "damaged progress");
  EXPECT_FALSE(fs::is_symlink(lessons + ".unreadable"));
  EXPECT_EQ(ModeOf(lessons + ".unreadable"), 0640u);
  for (const std::string& stranger : strangers) EXPECT_TRUE(fs::exists(stranger)) << stranger;

  EXPECT_FALSE(fs::exists(planted));
  EXPECT_EQ(ModeOf(setting), 0600u);
  ASSERT_TRUE(files_.ReadFile(outsideFile, kept));
  EXPECT_EQ(kept, "someone else's");
  ASSERT_TRUE(files_.ReadFile(setting + ".unreadable.2", kept));
  EXPECT_EQ(kept, "damaged setting");
  ASSERT_TRUE(files_.ReadFile(rate + ".repaired.1", kept));
  EXPECT_EQ(kept, damagedRate);
  EXPECT_EQ(ModeOf(rate + ".repaired.1"), 0600u);
  EXPECT_TRUE(fs::is_symlink(setting + ".unreadable"));
  EXPECT_TRUE(fs::is_symlink(rate + ".repaired"));
}

// A data folder removed while the application runs is made again by the next change, which
// writes everything the run holds, so nothing is lost at exit.
TEST_F(StoreTest, AFolderRemovedWhileRunningIsMadeAgainWithAllTheRunHolds) {
  Store& store = Start();
  store.SetExplainFinished(0);
  store.SetSorobanParam(-20, 8, Color{0.5f, 0.5f, 0.5f, 1.0f});
  store.SetRated();
  std::filesystem::remove_all(app_.dataFolder);
  EXPECT_EQ(store.GetSorobanPosi(), -20) << "the run goes on with what it holds";
  store.AddRanking(0, "Mio", 900);
  EXPECT_TRUE(log_.Contains("was gone; made it again"));
  for (const char* file : kAllFiles) EXPECT_TRUE(std::filesystem::exists(PathOf(file))) << file;
  store.IncLessonPracticeCnt(0);

  log_.Clear();
  Store& again = Start();
  EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0);
  EXPECT_TRUE(again.GetExplainFinished(0));
  EXPECT_EQ(again.GetLessonPracticeCnt(0), 1);
  EXPECT_EQ(again.GetSorobanPosi(), -20);
  EXPECT_EQ(again.GetRankingList(0).size(), 1u);
  EXPECT_TRUE(again.GetRated());
}

TEST_F(StoreTest, WithoutAWritableFolderTheApplicationRunsOnDefaultsInMemory) {
  files_.FailFolderCreation();
  Store& store = Start();
  EXPECT_GE(log_.CountAtLeast(LogLevel::Error), 5) << "the folder and each of the four files";
  EXPECT_TRUE(store.GetLessonEnabled(0));
  EXPECT_FALSE(store.GetLessonEnabled(1));
  store.SetTestFinished(0);
  EXPECT_TRUE(store.GetLessonEnabled(1));
  EXPECT_EQ(store.GetSorobanScale(), 10);
  store.AddRanking(1, "Mio", 900);
  EXPECT_EQ(store.GetRankingList(1).size(), 1u);
}

// With no folder from the platform the file names alone would land at the root of the disk
// ("/AppData" on an iPhone); nothing is written and the application runs on memory.
TEST_F(StoreTest, WithoutADataFolderNothingIsWritten) {
  struct Case {
    RuntimePlatform platform;
    std::string notWritten;  // the folder the files would have gone to
  };
  const std::vector<Case> cases = {{RuntimePlatform::Other, ""},
                                   {RuntimePlatform::IPhone, "/AppData"}};
  for (const Case& c : cases) {
    app_.runtimePlatform = c.platform;
    app_.dataFolder = app_.persistentDataFolder = "";
    // Should the store use the root after all, the writes fail here instead of landing there.
    files_.FailFolderCreation();
    for (const char* file : kAllFiles) files_.FailRenamesOnto(c.notWritten + file);
    log_.Clear();
    Store& store = Start();
    EXPECT_TRUE(log_.Contains("no data folder")) << c.notWritten;
    store.IncLessonPracticeCnt(0);
    store.AddRanking(0, "Rin", 1500);
    EXPECT_EQ(store.GetLessonPracticeCnt(0), 1);
    EXPECT_EQ(store.GetRankingByTime(0, 1400), 1);
    for (const char* file : kAllFiles) {
      EXPECT_EQ(files_.replaceCount(c.notWritten + file), 0) << c.notWritten << file;
    }
  }
}

// A folder given on the command line may be relative to where the application runs.
TEST_F(StoreTest, ARelativeDataFolderIsUsedAsGiven) {
  app_.dataFolder = std::filesystem::relative(root_ + "/data").string();
  ASSERT_NE(app_.dataFolder.front(), '/');
  Start().IncLessonPracticeCnt(0);
  EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0);
  EXPECT_EQ(Start().GetLessonPracticeCnt(0), 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(root_ + "/data" + Store::LESSON_LIST_FILE));
}

// A damaged file may hold the largest count; counting on from it must not overflow.
TEST_F(StoreTest, CountsReadAtTheLargestNumberStayThere) {
  const int32_t largest = std::numeric_limits<int32_t>::max();
  WriteData(Store::USERRATE_FILE, kDeclaration + "<UserRate" + kNamespaces +
                                      ">\n  <rated>false</rated>\n  <ratereq>false</ratereq>\n"
                                      "  <execcount>" +
                                      std::to_string(largest) + "</execcount>\n</UserRate>\n");
  Store& store = Start();
  store.IncExecCnt();
  EXPECT_TRUE(store.GetRateReqFlg());
  EXPECT_NE(FileText(Store::USERRATE_FILE).find("<execcount>0</execcount>"), std::string::npos);
}

}  // namespace
}  // namespace zorvella
