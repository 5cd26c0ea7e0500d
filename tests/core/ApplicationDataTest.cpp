/*
 * Checks that a Store keeps its lessons, rankings, settings and other records in step with the
 * files in its folder. Tests get a store from Start() and change it through its public calls. They
 * then compare the getters, the text on disk, or the read and write counts and failures that
 * files_ provides. A second Start() on the same folder plays the part of a restart, so what it
 * returns must have come from disk. The later tests cover rejected indices, failed writes and
 * reads, and files changed or damaged while a store is in use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "core/ApplicationData.h"

namespace zorvella {
namespace {

using Store = ApplicationData;

TEST_F(StoreTest, PracticeCountsFinishThePracticeAtExactlyFive) {
  Store& store = Start();
  std::vector<int> counts;
  for (int run = 0; run < 6; ++run) {
    counts.push_back(store.IncLessonPracticeCnt(2));
    // The index run is zero-based, so run >= 4 first holds after the fifth call, when the count is
    // 5. The sixth call shows that the count goes on past five and the practice stays finished.
    EXPECT_EQ(store.GetLessonPracticeFinished(2), run >= 4) << "after run " << run + 1;
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  store.ClearLessonPracticeCnt(2);
  EXPECT_EQ(store.GetLessonPracticeCnt(2), 0);
  EXPECT_FALSE(store.GetLessonPracticeFinished(2)) << "the practice starts again";
  // Lesson 1 was never practised, so a non-zero count here would mean the calls for lesson 2
  // reached a neighbour.
  EXPECT_EQ(store.GetLessonPracticeCnt(1), 0);
}

TEST_F(StoreTest, PassingATestOpensTheNextLessonOnly) {
  Store& store = Start();
  store.SetExplainFinished(0);
  store.SetTestFinished(0);
  EXPECT_TRUE(store.GetExplainFinished(0));
  EXPECT_TRUE(store.GetTestFinished(0));
  EXPECT_TRUE(store.GetLessonEnabled(1));
  // Opening lesson 1 must not mark its test as passed, and the opening must not run on to lesson
  // 2.
  EXPECT_FALSE(store.GetTestFinished(1));
  EXPECT_FALSE(store.GetLessonEnabled(2));

  // The last entry has no next lesson: only its own flag changes.
  store.SetTestFinished(7);
  EXPECT_TRUE(store.GetTestFinished(7));
  EXPECT_FALSE(store.GetLessonEnabled(7));
  EXPECT_FALSE(store.GetExplainFinished(7));
}

TEST_F(StoreTest, ProgressAppearanceAndReviewStateSurviveARestart) {
  Store& store = Start();
  store.IncLessonPracticeCnt(0);
  store.SetTestFinished(0);
  store.SetSorobanParam(-20, 7, Color{0.25f, 0.5f, 0.75f, 1.0f});
  store.SetRated();
  store.SetRateReqFlg();
  store.AddRanking(0, "Ken", 4321);
  store.SetFullAdReqFlg();

  // From here only the new store is asked, so each value checked has made the trip through the
  // files.
  Store& again = Start();
  EXPECT_EQ(again.GetLessonPracticeCnt(0), 1);
  EXPECT_TRUE(again.GetLessonEnabled(1));
  EXPECT_EQ(again.GetSorobanPosi(), -20);
  EXPECT_EQ(again.GetSorobanScale(), 7);
  EXPECT_EQ(again.GetSorobanColor(), (Color{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_TRUE(again.GetRated());
  EXPECT_TRUE(again.GetRateReqFlg());
  EXPECT_EQ(again.GetRankingList(0), (std::vector<Store::TimeAttackResult>{{"Ken", 4321, 1}}));
  EXPECT_FALSE(again.GetFullAdReqFlg()) << "an advert request lives in memory only";
  EXPECT_NE(FileText(Store::SETTING_FILE).find("<colorInited>true</colorInited>"),
            std::string::npos);
}

TEST_F(StoreTest, ProgressAppearanceAndRankingsAreReadAfreshButTheReviewRecordIsNot) {
  Store& store = Start();
  // Both stores stay alive, and the writes by other reach store only through the files they share.
  Store other;  // a second store on the same folder, as another run would write it
  other.Load(Services{&app_, &files_, &log_, nullptr, nullptr});
  other.SetTestFinished(3);
  other.SetSorobanParam(4, 8, Color{});
  other.SetRated();
  other.AddRanking(2, "Yui", 1500);
  EXPECT_TRUE(store.GetLessonEnabled(4));
  EXPECT_EQ(store.GetSorobanScale(), 8);
  // The time 1500 just added by other is faster than 1600, so 1600 would come second.
  EXPECT_EQ(store.GetRankingByTime(2, 1600), 2);
  // The first store goes on with its own review state, although other has already written a rated
  // flag.
  EXPECT_FALSE(store.GetRated());
}

// The text of the element `name` in a save file's text, or "" when it has none.
std::string ElementText(const std::string& file, const std::string& name) {
  const std::string open = "<" + name + ">";
  const size_t start = file.find(open);
  if (start == std::string::npos) return "";
  // The search for the closing tag begins at the opening one. In "<rated>true</rated>" start is 0,
  // the opening tag has 7 characters and end is 11, which leaves 11 - 0 - 7 = 4 characters,
  // "true".
  const size_t end = file.find("</" + name + ">", start);
  return end == std::string::npos ? ""
                                  : file.substr(start + open.size(), end - start - open.size());
}

TEST_F(StoreTest, ReviewPromptIsRequestedEveryTenthRun) {
  Store& store = Start();
  // What the review record on disk holds after each operation, not what the store remembers.
  const auto stored = [&](const char* name) {
    return ElementText(FileText(Store::USERRATE_FILE), name);
  };
  for (int run = 1; run <= 20; ++run) {
    SCOPED_TRACE(testing::Message() << "run " << run);
    store.IncExecCnt();
    // Run 10 raises the request and puts the stored count back to 0. Run 11 drops the request
    // again and stores 1, so the count on disk follows run % 10.
    const bool tenth = run % 10 == 0;
    EXPECT_EQ(store.GetRateReqFlg(), tenth);
    EXPECT_EQ(stored("ratereq"), tenth ? "true" : "false");
    EXPECT_EQ(stored("execcount"), std::to_string(run % 10));
  }

  // Expects the stored count to be 0 on entry and runs to be below ten, since the tenth run would
  // wrap the count. A failed ASSERT_EQ leaves only this lambda; the test itself goes on.
  const auto countTo = [&](int runs) {
    for (int run = 0; run < runs; ++run) store.IncExecCnt();
    ASSERT_EQ(stored("execcount"), std::to_string(runs));
  };
  // The count has to be above zero first, or the return to 0 checked below would prove nothing.
  countTo(3);
  store.SetRateReqFlg();
  EXPECT_TRUE(store.GetRateReqFlg());
  EXPECT_EQ(stored("ratereq"), "true");
  EXPECT_EQ(stored("execcount"), "0") << "a request starts the count again";
  countTo(4);
  store.ResetRateInfo();
  EXPECT_FALSE(store.GetRateReqFlg());
  EXPECT_EQ(stored("ratereq"), "false");
  EXPECT_EQ(stored("execcount"), "0") << "a reset clears the count";
  EXPECT_FALSE(store.GetRated());
  EXPECT_EQ(stored("rated"), "false");

  store.SetRated();
  EXPECT_TRUE(store.GetRated());
  EXPECT_EQ(stored("rated"), "true");
  countTo(5);
  store.ResetRateInfo();
  EXPECT_EQ(stored("execcount"), "0");
  EXPECT_EQ(stored("rated"), "true") << "a reset keeps the rated flag";
  EXPECT_TRUE(Start().GetRated());
}

TEST_F(StoreTest, AFullScreenAdvertRequestIsHandedOutOnce) {
  Store& store = Start();
  EXPECT_FALSE(store.GetFullAdReqFlg());
  store.SetFullAdReqFlg();
  // Reading the flag also clears it, so these two identical calls must give different answers.
  EXPECT_TRUE(store.GetFullAdReqFlg());
  EXPECT_FALSE(store.GetFullAdReqFlg());
}

TEST_F(StoreTest, IndicesOutsideTheListsThrowAndChangeNothing) {
  Store& store = Start();
  // Gives category 1 exactly one entry, so position 1 is the first one past its end, while
  // category 0 stays empty and has not even a position 0.
  store.AddRanking(1, "Ai", 1000);
  struct Case {
    // Serves as the failure label and also as the text that the exception's message must contain.
    const char* what;
    std::function<void(Store&)> call;
  };
  const std::vector<Case> cases = {
      {"lesson index -1", [](Store& s) { s.GetLessonEnabled(-1); }},
      {"lesson index 14", [](Store& s) { s.IncLessonPracticeCnt(14); }},
      {"lesson index 14", [](Store& s) { s.SetTestFinished(14); }},
      {"lesson index 99", [](Store& s) { s.ClearLessonPracticeCnt(99); }},
      {"lesson index -3", [](Store& s) { s.SetExplainFinished(-3); }},
      {"ranking category 3", [](Store& s) { s.AddRanking(3, "x", 10); }},
      {"ranking category -1", [](Store& s) { s.GetRankingByTime(-1, 10); }},
      {"ranking category 3", [](Store& s) { s.GetRankingList(3); }},
      {"ranking position 1", [](Store& s) { s.GetTimeByRanking(1, 1); }},
      {"ranking position 0", [](Store& s) { s.GetTimeByRanking(0, 0); }},
      {"ranking position -1", [](Store& s) { s.GetTimeByRanking(1, -1); }},
      {"anzan level 20", [](Store& s) { s.AddAnzanResult(20, 70); }},
      {"anzan level -1", [](Store& s) { s.AddAnzanResult(-1, 70); }},
  };
  // Taken after the ranking was added, so the rejected calls below are the only thing that could
  // make a difference.
  const std::string lessons = FileText(Store::LESSON_LIST_FILE);
  const std::string ranking = FileText(Store::RANKING_FILE);
  // The text alone would not reveal a file rewritten with the same content; the count of
  // replacements does.
  const int lessonWrites = files_.replaceCount(PathOf(Store::LESSON_LIST_FILE));
  const int rankingWrites = files_.replaceCount(PathOf(Store::RANKING_FILE));
  for (const Case& c : cases) {
    try {
      c.call(store);
      ADD_FAILURE() << c.what << " did not throw";
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(FileText(Store::LESSON_LIST_FILE), lessons);
  EXPECT_EQ(FileText(Store::RANKING_FILE), ranking);
  EXPECT_EQ(files_.replaceCount(PathOf(Store::LESSON_LIST_FILE)), lessonWrites);
  EXPECT_EQ(files_.replaceCount(PathOf(Store::RANKING_FILE)), rankingWrites);
  EXPECT_EQ(store.GetRankingList(1).size(), 1u);
}

TEST_F(StoreTest, AnzanTestsKeepTheirCountTheBestAndTheLastAcrossARestart) {
  Store& store = Start();
  EXPECT_EQ(store.GetAnzan(), AnzanRecord{});
  store.AddAnzanResult(3, 80);
  store.AddAnzanResult(3, 50);
  store.AddAnzanResult(4, 250);  // a caller's slip stays within the points a test can give
  store.SetAnzanPace(1000);
  const AnzanRecord& anzan = Start().GetAnzan();
  // The fields are the count, the best and the last: 80 and then 50 give 2 tests, best 80, last
  // 50. The lower second score does not undo the pass.
  EXPECT_EQ(anzan.levels[3], (AnzanLevelRecord{2, 80, 50}));
  EXPECT_TRUE(anzan.Passed(3));
  // The 250 points are cut to 100 before they are recorded, both as best and as last.
  EXPECT_EQ(anzan.levels[4], (AnzanLevelRecord{1, 100, 100}));
  EXPECT_EQ(anzan.levels[2], AnzanLevelRecord{});
  EXPECT_FALSE(anzan.Passed(2));
  // The pace of 1000 lies beyond the slowest one allowed and is brought back to that limit.
  EXPECT_EQ(anzan.pace, AnzanRecord::kSlowestPace);
  EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0);
}

// A write that fails after start-up is logged; the change stays in memory and is the state the
// application goes on with, and the next write that succeeds puts it on disk.
TEST_F(StoreTest, AFailedWriteKeepsTheChangeInMemoryAndTheOldFileWhole) {
  Store& store = Start();
  const std::string before = FileText(Store::LESSON_LIST_FILE);
  // Makes the step that puts new content in place of the old file fail, so the old file must
  // remain as it was.
  files_.FailRenamesOnto(PathOf(Store::LESSON_LIST_FILE));
  EXPECT_EQ(store.IncLessonPracticeCnt(0), 1);
  EXPECT_TRUE(log_.Contains("cannot write"));
  EXPECT_EQ(FileText(Store::LESSON_LIST_FILE), before);
  EXPECT_EQ(store.GetLessonPracticeCnt(0), 1) << "the stale file must not undo the change";
  EXPECT_EQ(store.IncLessonPracticeCnt(0), 2);

  files_.Heal();
  // Changing another field is enough: the write carries the whole lesson list, including the two
  // practice counts that never reached the disk.
  store.SetExplainFinished(0);
  Store& again = Start();
  EXPECT_EQ(again.GetLessonPracticeCnt(0), 2);
  EXPECT_TRUE(again.GetExplainFinished(0));
}

// A query reads its file only when the file changed since it was last read or written: the
// title window asks each lesson button's state, and a file may be up to a megabyte.
TEST_F(StoreTest, AFileIsReadAgainOnlyWhenItChanged) {
  Store& store = Start();
  const std::string lessons = PathOf(Store::LESSON_LIST_FILE);
  // A first start finds no file, so reads none: it writes the defaults, which the queries
  // then go by.
  EXPECT_EQ(files_.readCount(lessons), 0);
  // Asks for every lesson, so a store that read the file per query would show up in the count
  // below.
  for (int lesson = 0; lesson < Store::kLessonCount; ++lesson) store.GetLessonEnabled(lesson);
  store.SetExplainFinished(0);
  EXPECT_TRUE(store.GetExplainFinished(0));
  EXPECT_EQ(files_.readCount(lessons), 0);

  // Changed by another hand, in place or replaced: read again, once.
  DiskFileSystem other;
  std::string text;
  ASSERT_TRUE(other.ReadFile(lessons, text));
  // The pattern is 15 characters long, 13 for the tag and 2 for "0<". The first match belongs to
  // lesson 0, and the file keeps its length.
  text.replace(text.find("<practiceCnt>0<"), 15, "<practiceCnt>3<");
  ASSERT_TRUE(other.ReplaceFile(lessons, text));
  EXPECT_EQ(store.GetLessonPracticeCnt(0), 3);
  EXPECT_EQ(store.GetLessonPracticeCnt(0), 3);
  EXPECT_EQ(files_.readCount(lessons), 1);
  // One more byte: the clock of a file's times may not have ticked since the last write.
  text.replace(text.find("<practiceCnt>3<"), 15, "<practiceCnt>4 <");
  // The temporary stream is closed at the end of this statement, so the full text is on disk
  // before the next query.
  std::ofstream(lessons, std::ios::binary | std::ios::trunc) << text;
  EXPECT_EQ(store.GetLessonPracticeCnt(0), 4);
  EXPECT_EQ(files_.readCount(lessons), 2);
}

TEST_F(StoreTest, AFileUnreadableAfterStartUpIsStoodInForByTheDataInMemory) {
  Store& store = Start();
  store.SetSorobanParam(30, 6, Color{});
  files_.FailReadsOf(PathOf(Store::SETTING_FILE));
  EXPECT_EQ(store.GetSorobanScale(), 6);
  EXPECT_TRUE(log_.Contains("cannot read"));
  // Reads still fail here, yet the change must reach the disk, as the restart below confirms.
  store.SetSorobanParam(50, 8, Color{});
  files_.Heal();
  EXPECT_EQ(store.GetSorobanPosi(), 50);
  EXPECT_EQ(Start().GetSorobanScale(), 8);
}

// A file damaged while the application runs is kept aside as it was found, and the data in
// memory is written back at once: the next start finds it whole, with nothing lost.
TEST_F(StoreTest, AFileDamagedWhileRunningIsKeptAsideAndWrittenBackAtOnce) {
  struct Case {
    const char* file;
    // The query makes the running store notice the damage; kept then asks the restarted store
    // whether the data came through.
    std::function<void(Store&)> query;
    std::function<bool(Store&)> kept;
  };
  const Case cases[] = {
      {Store::LESSON_LIST_FILE, [](Store& s) { s.GetLessonEnabled(1); },
       [](Store& s) { return s.GetLessonEnabled(1); }},
      {Store::RANKING_FILE, [](Store& s) { s.GetRankingList(0); },
       [](Store& s) { return s.GetRankingList(0).size() == 1; }},
      {Store::PROGRESS_FILE, [](Store& s) { s.GetProgress(); },
       [](Store& s) { return s.GetProgress().answers == 7; }},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty folder, so files and copies left by the previous one cannot
    // affect it.
    std::filesystem::remove_all(app_.dataFolder);
    Store& store = Start();
    store.SetTestFinished(0);
    store.AddRanking(0, "Ken", 1234);
    Progress progress;
    progress.answers = 7;
    store.SetProgress(progress);
    // The tag is never closed and the byte 0xff cannot occur in UTF-8, so this does not parse as
    // XML. The space after \xff ends the escape.
    constexpr const char* kDamage = "<ArrayOf\xff not XML";
    std::ofstream(PathOf(c.file), std::ios::binary | std::ios::trunc) << kDamage;
    // Drops earlier messages, so the one looked for below must come from the query.
    log_.Clear();
    c.query(store);
    EXPECT_TRUE(log_.Contains("writing it back")) << c.file;
    std::string copy;
    EXPECT_TRUE(files_.ReadFile(PathOf(c.file) + ".unreadable", copy)) << c.file;
    EXPECT_EQ(copy, kDamage) << c.file;
    EXPECT_NE(FileText(c.file), kDamage) << c.file << ": written back before the next change";
    log_.Clear();
    Store& next = Start();
    // A start without warnings shows that the file written back could be read as it stands.
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << c.file;
    EXPECT_TRUE(c.kept(next)) << c.file;
  }
}

}  // namespace
}  // namespace zorvella
