#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "StoreFixture.h"

namespace zorvella {
namespace {

using Store = ApplicationData;

const char* const kAllFiles[] = {Store::LESSON_LIST_FILE, Store::SETTING_FILE, Store::RANKING_FILE,
                                 Store::USERRATE_FILE};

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

TEST_F(StoreTest, FirstStartWritesTheFourDefaultFiles) {
  Start();
  for (const char* file : kAllFiles) {
    EXPECT_EQ(FileText(file), Golden(file)) << file;
  }
  EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0);
  // A second start reads them as they are and rewrites nothing.
  Start();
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
                                     ">\n  <scale>14</scale>\n  <posi>-3</posi>\n"
                                     "  <colorInited>false</colorInited>\n  <sorobanColor>\n"
                                     "    <r>0.1</r>\n    <g>0.2</g>\n    <b>0.3</b>\n"
                                     "    <a>1</a>\n  </sorobanColor>\n</Setting>\n");
  Store& store = Start();
  EXPECT_EQ(store.GetSorobanScale(), 14);
  EXPECT_EQ(store.GetSorobanPosi(), -3);
  EXPECT_EQ(store.GetSorobanColor(), Store::kDefaultSorobanColor);
  std::string expected = Golden(Store::SETTING_FILE);
  expected.replace(expected.find("<scale>10"), 9, "<scale>14");
  expected.replace(expected.find("<posi>0"), 7, "<posi>-3");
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
      {Store::SETTING_FILE, kDeclaration + "<Setting><scale>big</scale></Setting>\n"},
      {Store::RANKING_FILE, "\x01 binary \xFF"},
      // Nested deeply enough to exhaust the stack of a recursive parser.
      {Store::RANKING_FILE, kDeclaration + "<ArrayOfTimeAttackRank>" +
                                Repeated("<TimeAttackRank>", 20000) +
                                Repeated("</TimeAttackRank>", 20000) + "</ArrayOfTimeAttackRank>"},
      {Store::USERRATE_FILE, ""},
      {Store::USERRATE_FILE, kDeclaration + "<UserRate><execcount>1e3</execcount></UserRate>"},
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

TEST_F(StoreTest, ElementsInAnyOrderAndMissingFieldsAreRead) {
  WriteData(Store::USERRATE_FILE, kDeclaration + "<UserRate" + kNamespaces +
                                      ">\n  <execcount>7</execcount>\n  <rated>true</rated>\n"
                                      "</UserRate>\n");
  Store& store = Start();
  EXPECT_TRUE(store.GetRated());
  EXPECT_FALSE(store.GetRateReqFlg());
  store.IncExecCnt();
  store.IncExecCnt();
  store.IncExecCnt();
  EXPECT_TRUE(store.GetRateReqFlg()) << "the count read was 7";
  EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0);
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
  WriteData(Store::LESSON_LIST_FILE, LessonListOf({{true, largest}}));
  WriteData(Store::USERRATE_FILE, kDeclaration + "<UserRate" + kNamespaces + ">\n  <execcount>" +
                                      std::to_string(largest) + "</execcount>\n</UserRate>\n");
  Store& store = Start();
  EXPECT_EQ(store.IncLessonPracticeCnt(0), largest);
  EXPECT_FALSE(store.GetLessonPracticeFinished(0));
  store.IncExecCnt();
  EXPECT_TRUE(store.GetRateReqFlg());
  EXPECT_NE(FileText(Store::USERRATE_FILE).find("<execcount>0</execcount>"), std::string::npos);
}

}  // namespace
}  // namespace zorvella
