/*
 * Checks the judgement that practice and test result windows give once a series is over: the note
 * shown, the retry button, and what is stored for the lesson. Results are fed straight to the
 * result component, the reveal is stepped to its end, and then the window and the stored data are
 * compared with a table row. Rows run one after another on the same fixture, so stored data
 * carries over unless the loop resets it. Each of the two table-driven tests runs in English and
 * in Japanese.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "LessonFlow.h"

namespace zorvella {
namespace {

// The result windows judged directly: the results handed over as the windows hand them, then
// the reveal stepped to its end.
class ResultNotes : public LessonFlow {
 protected:
  explicit ResultNotes(SystemLanguage language) : LessonFlow(language) {}

  // The note must be non-empty before a caller compares it. A failed ASSERT here only leaves this
  // helper, so the calling test goes on to its own checks.
  void Reveal(const std::string& window) {
    FinishReveal(window);
    ASSERT_FALSE(host_.Text(window + "/Result/Notice").empty());
  }

  // Clearing comes first because the same component judges row after row, and results left from
  // the previous row would be counted again. The results have to be in place before
  // SetEnableWindow, which starts the judging.
  void RunPractice(int lesson, bool retry, const std::vector<bool>& results) {
    PracticeResult& result = PracticeResultOf(lesson);
    result.ClearResult();
    result.SetRetry(retry);
    for (bool right : results) result.SetResult(right);
    result.SetEnableWindow();
    Reveal(LessonScene::Practice(lesson));
  }

  void RunTest(int lesson, const std::vector<bool>& results) {
    TestResult& result = TestResultOf(lesson);
    result.ClearResult();
    for (bool right : results) result.SetResult(right);
    result.SetEnableWindow();
    Reveal(LessonScene::Test(lesson));
  }
};

// One practice series and what it should leave behind. The number in the note is five minus the
// new count: two counted before plus a perfect new series makes three, so the note says 2 more.
struct PracticeRow {
  const char* what;
  int countBefore;  // perfect new series counted before
  bool retry;
  std::vector<bool> results;
  int countAfter;
  // True exactly in the rows that hold a wrong answer, since there is nothing to repeat after a
  // perfect series.
  bool retryUsable;
  const char* english;
  const char* japanese;
};

const std::vector<PracticeRow>& PracticeRows() {
  static const std::vector<PracticeRow> rows = {
      {"third perfect run",
       2,
       false,
       {true, true, true},
       3,
       false,
       "All correct answers!\n2more times until the exam.",
       "全問正解！\nテストまであと全問正解2回です！"},
      {"first perfect run",
       0,
       false,
       {true},
       1,
       false,
       "All correct answers!\n4more times until the exam.",
       "全問正解！\nテストまであと全問正解4回です！"},
      {"one wrong",
       2,
       false,
       {true, false, true},
       2,
       true,
       "Try wrong problem again!",
       "間違えた問題を\nもう一度やってみよう！"},
      {"perfect retry",
       2,
       true,
       {true, true},
       2,
       false,
       "All correct answers!",
       "全問正解！\nよくがんばりました！"},
      {"retry with one wrong",
       2,
       true,
       {false},
       2,
       true,
       "Try wrong problem again!",
       "間違えた問題を\nもう一度やってみよう！"},
      {"fifth perfect run",
       4,
       false,
       {true, true},
       5,
       false,
       "All correct answers!\nTry the promotion exam.",
       "全問正解！\nテストにチャレンジしよう！"},
      {"perfect run after the fifth",
       5,
       false,
       {true, true, true},
       5,
       false,
       "All correct answers!",
       "全問正解！\nよくがんばりました！"},
  };
  return rows;
}

// One test series with the state before and after it. A later failure does not take a pass away,
// so passedAfter is true in the row that fails after a pass.
struct TestRow {
  const char* what;
  int lesson;
  bool passedBefore;
  std::vector<bool> results;
  bool passedAfter;
  bool firstPass;
  // Only the first pass of lesson 3 expects this; passing it again does not.
  bool reviewRequested;
  const char* english;
  const char* japanese;
};

const std::vector<TestRow>& TestRows() {
  // Row order matters where a lesson appears twice, because passedBefore can set a pass but
  // nothing in the loop removes one. Lesson 4 therefore fails without a pass before it fails with
  // one.
  static const std::vector<TestRow> rows = {
      {"first pass",
       2,
       false,
       {true, true, true, true},
       true,
       true,
       false,
       "All correct answers!\nCongratulations!!",
       "全問正解！合格おめでとう！"},
      {"first pass of the third lesson",
       3,
       false,
       {true},
       true,
       true,
       true,
       "All correct answers!\nCongratulations!!",
       "全問正解！合格おめでとう！"},
      {"third lesson passed again",
       3,
       true,
       {true, true},
       true,
       false,
       false,
       "All answers are correct!",
       "全問正解！"},
      {"passed again",
       5,
       true,
       {true},
       true,
       false,
       false,
       "All answers are correct!",
       "全問正解！"},
      {"failed",
       4,
       false,
       {true, false},
       false,
       false,
       false,
       "Not all problems are correct..\nTry again!",
       "残念！\nもう一度やってみよう！"},
      {"failed after a pass",
       4,
       true,
       {false, true},
       true,
       false,
       false,
       "Not all problems are correct..\nTry again!",
       "残念！\nもう一度やってみよう！"},
      {"final pass",
       7,
       false,
       {true, true, true, true},
       true,
       true,
       false,
       "Congratulations on passing \nthe final exam!!",
       "最終テスト合格おめでとう！"},
  };
  return rows;
}

class ResultNotesInLanguage : public ResultNotes,
                              public ::testing::WithParamInterface<SystemLanguage> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be read
  // here.
  ResultNotesInLanguage() : ResultNotes(GetParam()) {}
  bool Japanese() const { return GetParam() == SystemLanguage::Japanese; }
};

TEST_P(ResultNotesInLanguage, APracticeCountsOnlyPerfectNewSeriesUntilTheFifth) {
  constexpr int kLesson = 4;  // index 3 in the store
  for (const PracticeRow& row : PracticeRows()) {
    SCOPED_TRACE(row.what);
    Data().ClearLessonPracticeCnt(3);
    // The count is built up from zero for every row, so a row does not depend on what the one
    // before it left.
    for (int i = 0; i < row.countBefore; ++i) Data().IncLessonPracticeCnt(3);
    RunPractice(kLesson, row.retry, row.results);
    EXPECT_EQ(host_.Text(LessonScene::Practice(kLesson) + "/Result/Notice"),
              Japanese() ? row.japanese : row.english);
    EXPECT_EQ(Data().GetLessonPracticeCnt(3), row.countAfter);
    // Finished goes with a count of exactly five, and the row that starts at five shows that a
    // further perfect run leaves it there.
    EXPECT_EQ(Data().GetLessonPracticeFinished(3), row.countAfter == 5);
    EXPECT_EQ(Interactable(LessonScene::Practice(kLesson) + "/RetryWrong"), row.retryUsable);
    // The neighbouring entries must stay at zero, which would catch an index that is off by one.
    EXPECT_EQ(Data().GetLessonPracticeCnt(2) + Data().GetLessonPracticeCnt(4), 0);
  }
}

TEST_P(ResultNotesInLanguage, ATestStoresOnlyItsFirstPass) {
  for (const TestRow& row : TestRows()) {
    SCOPED_TRACE(row.what);
    // Lessons are numbered from 1 and the store from 0, so lesson 3 is entry 2.
    const int index = row.lesson - 1;
    if (row.passedBefore) Data().SetTestFinished(index);
    // Without this, the request raised by lesson 3's first pass would still be set in the next
    // row, which expects none.
    Data().ResetRateInfo();
    // Lesson 3 has two rows in a row; the flag left true by the first would spoil the second.
    TestResultOf(row.lesson).isFirstPathed = false;
    RunTest(row.lesson, row.results);
    EXPECT_EQ(host_.Text(LessonScene::Test(row.lesson) + "/Result/Notice"),
              Japanese() ? row.japanese : row.english);
    EXPECT_EQ(Data().GetTestFinished(index), row.passedAfter);
    // Lesson 7's pass opens the store's eighth entry, as any pass opens the next.
    EXPECT_EQ(Data().GetLessonEnabled(index + 1), row.passedAfter);
    EXPECT_EQ(TestResultOf(row.lesson).isFirstPathed, row.firstPass);
    EXPECT_EQ(Data().GetRateReqFlg(), row.reviewRequested);
    // A new series can be asked for only after at least one wrong answer.
    EXPECT_EQ(Interactable(LessonScene::Test(row.lesson) + "/RetryNew"),
              std::count(row.results.begin(), row.results.end(), false) > 0);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ResultNotesInLanguage,
                         ::testing::Values(SystemLanguage::English, SystemLanguage::Japanese),
                         LanguageName);

}  // namespace
}  // namespace zorvella
