#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StoreFixture.h"

// The multiplication and division lessons' state: a file of its own beside LessonList.xml,
// opened by the last test that LessonList.xml keeps.

namespace zorvella {
namespace {

using Store = ApplicationData;
constexpr int kFirst = Store::kLessonListLessons;  // lesson 8
constexpr int kLast = Store::kAllLessonCount - 1;  // lesson 14

void Pass(Store& store, int lesson) {
  store.SetExplainFinished(lesson);
  for (int run = 0; run < 5; ++run) store.IncLessonPracticeCnt(lesson);
  store.SetTestFinished(lesson);
}

TEST_F(StoreTest, ProductLessonsOpenInOrderAfterLessonSevenAndKeepToTheirOwnFile) {
  Store& store = Start();
  EXPECT_FALSE(store.GetLessonEnabled(kFirst));
  const std::string lessonList = FileText(Store::LESSON_LIST_FILE);
  Pass(store, kFirst - 1);
  EXPECT_TRUE(store.GetLessonEnabled(kFirst));
  EXPECT_FALSE(store.GetLessonEnabled(kFirst + 1));
  Pass(store, kFirst);
  EXPECT_TRUE(store.GetLessonEnabled(kFirst + 1));
  EXPECT_EQ(store.PassedProductLessons(), 1);
  // Lesson 8's state is nowhere in LessonList.xml: passing it left that file as lesson 7 did.
  const std::string afterSeven = FileText(Store::LESSON_LIST_FILE);
  Pass(store, kFirst + 1);
  EXPECT_EQ(FileText(Store::LESSON_LIST_FILE), afterSeven);
  EXPECT_NE(afterSeven, lessonList);

  Store& again = Start();
  EXPECT_TRUE(again.GetTestFinished(kFirst + 1));
  EXPECT_EQ(again.GetLessonPracticeCnt(kFirst), 5);
  EXPECT_TRUE(again.GetLessonEnabled(kFirst + 2));
  EXPECT_EQ(again.PassedProductLessons(), 2);
  EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0);
}

TEST_F(StoreTest, TheLastProductLessonIsStoredAndIndexesPastItThrow) {
  Store& store = Start();
  Pass(store, kLast);
  EXPECT_TRUE(Start().GetTestFinished(kLast));
  EXPECT_THROW(store_->GetLessonEnabled(kLast + 1), std::out_of_range);
  EXPECT_THROW(store_->SetExplainFinished(-1), std::out_of_range);
}

// A parent follows the tests of every lesson, the multiplication and division ones too; a test
// of no lesson is dropped.
TEST_F(StoreTest, TheTestsOfEveryLessonAreFollowedAndOneOfNoLessonIsDropped) {
  Store& store = Start();
  Progress progress;
  progress.tests = {{8, 2, 0}, {14, 1, 0}, {15, 1, 0}};
  store.SetProgress(progress);
  const std::vector<TestRecord> kept = Start().GetProgress().tests;
  EXPECT_EQ(kept, (std::vector<TestRecord>{{8, 2, 0}, {14, 1, 0}}));
}

// A learner who passed lesson 7 before the product lessons' file existed finds lesson 8 open.
TEST_F(StoreTest, LessonSevenPassedInAnOlderRunOpensLessonEight) {
  Store& store = Start();
  Pass(store, kFirst - 1);
  const std::string lessonList = FileText(Store::LESSON_LIST_FILE);
  std::filesystem::remove(PathOf(Store::PRODUCT_LESSON_FILE));
  WriteData(Store::LESSON_LIST_FILE, lessonList);
  EXPECT_TRUE(Start().GetLessonEnabled(kFirst));
  EXPECT_EQ(store_->PassedProductLessons(), 0);
}

TEST_F(StoreTest, ADamagedProductLessonFileIsRepairedInTheLearnersFavourAndKeptAside) {
  Store& store = Start();
  Pass(store, kFirst - 1);
  Pass(store, kFirst);
  store.SetExplainFinished(kFirst + 1);
  const std::string text = FileText(Store::PRODUCT_LESSON_FILE);
  struct Case {
    const char* what;
    std::string from, to;
  };
  const Case cases[] = {
      // Lesson 9 open is lost, but lesson 8 passed says it was.
      {"lost opening",
       "<enabled>true</enabled>\n      <explainFinished>true</explainFinished>\n"
       "      <practiceCnt>0<",
       "<enabled>junk</enabled>\n      <explainFinished>true</explainFinished>\n"
       "      <practiceCnt>0<"},
      {"count out of range", "<practiceCnt>5<", "<practiceCnt>99<"},
      {"entries missing", "<lessons>", "<lessons><LessonState/></lessons><x>"},
  };
  for (const Case& c : cases) {
    std::string damaged = text;
    const size_t at = damaged.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    damaged.replace(at, c.from.size(), c.to);
    WriteData(Store::PRODUCT_LESSON_FILE, damaged);
    log_.Clear();
    Store& repaired = Start();
    EXPECT_TRUE(repaired.GetLessonEnabled(kFirst)) << c.what;
    EXPECT_LE(repaired.GetLessonPracticeCnt(kFirst), 5) << c.what;
    EXPECT_TRUE(log_.Contains("ProductLessonData.xml")) << c.what;
    log_.Clear();
    Start();
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << c.what;
  }
  // The one damage the learner's favour can mend: lesson 9 stays open and explained.
  WriteData(Store::PRODUCT_LESSON_FILE, text);
  std::string lost = text;
  const Case& opening = cases[0];
  lost.replace(lost.find(opening.from), opening.from.size(), opening.to);
  WriteData(Store::PRODUCT_LESSON_FILE, lost);
  Store& mended = Start();
  EXPECT_TRUE(mended.GetLessonEnabled(kFirst + 1));
  EXPECT_TRUE(mended.GetExplainFinished(kFirst + 1));
  EXPECT_TRUE(files_.FileExists(PathOf(Store::PRODUCT_LESSON_FILE) + ".repaired"));
}

}  // namespace
}  // namespace zorvella
