/*
 * Plays whole series through the lesson windows by tapping their buttons and setting the board.
 * Most tests walk over the practice and the test of all seven lessons, opening a window, starting
 * a series, answering its problems and leaving again. Along the way they check how problems are
 * drawn and ordered, when the board is cleared, that one problem takes one answer, and which
 * banner is held with the results. Progress and held ads live in the fixture and carry over from
 * window to window within a test.
 */
#include <set>
#include <string>
#include <vector>

#include "LessonFlow.h"
#include "abacus/Soroban.h"

namespace zorvella {
namespace {

using SeriesTest = LessonFlow;

// The flag tells which component holds the window's series, and it also selects the expectations
// that differ between practices and tests.
struct SeriesWindow {
  std::string window;
  bool practice;
};

// Gives 14 windows, the practice of each lesson directly before its test.
std::vector<SeriesWindow> AllSeriesWindows() {
  std::vector<SeriesWindow> windows;
  for (int lesson = 1; lesson <= 7; ++lesson) {
    windows.push_back({LessonScene::Practice(lesson), true});
    windows.push_back({LessonScene::Test(lesson), false});
  }
  return windows;
}

// Returns the window's own series by reference, so a caller can keep it and see the current
// problem and the panels change as the series runs.
const ProblemSeries& SeriesOf(LessonFlow& flow, HeadlessHost& host, const SeriesWindow& w) {
  if (w.practice) return flow.Practice(w.window).series();
  return host.Object(w.window).GetComponent<TestWindow>()->series();
}

// Lesson 6 makes only 16 different problems, so its series draw a repeat often; none may show.
TEST_F(SeriesTest, EveryNewSeriesAsksDifferentProblemsOnEveryPanelInOrder) {
  for (const SeriesWindow& w : AllSeriesWindows()) {
    SCOPED_TRACE(w.window);
    Open(w.window);
    const ProblemSeries& series = SeriesOf(*this, host_, w);
    std::set<std::vector<std::string>> seen;
    for (int run = 0; run < 25; ++run) {
      host_.Tap(w.window + "/RetryNew");  // hidden: a tap on it reaches nothing
      host_.Tap(w.window + "/Start");
      const std::vector<std::string> texts = SeriesTexts(series);
      ASSERT_EQ(series.ExecuteProblems.size(),
                static_cast<size_t>(w.practice ? LessonScene::kPracticePanels
                                               : LessonScene::kTestPanels));
      // The panels must be used in their own order, Problem0 first, whatever problems were drawn
      // for them.
      for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(series.ExecuteProblems[i]->name(), "Problem" + std::to_string(i));
      }
      // A set drops duplicates, so it is as large as the list only if no text occurs twice.
      EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), texts.size());
      seen.insert(texts);
      EXPECT_EQ(series.nowProblem, 0);
      EXPECT_TRUE(host_.IsShown(w.window + "/Problem0"));
      EXPECT_FALSE(host_.IsShown(w.window + "/Problem1"));
      EXPECT_FALSE(host_.IsShown(w.window + "/Start"));
      // Back to the opening panel for the next run.
      if (w.practice) {
        Practice(w.window).Reset();
      } else {
        host_.Object(w.window).GetComponent<TestWindow>()->Reset();
      }
      host_.Step();
    }
    Close(w.window);
    // Two of the 25 runs may draw the same series by chance, so up to four repeats are tolerated:
    // at least 21 must differ.
    EXPECT_GT(seen.size(), 20u) << "every series draws anew";
  }
  EXPECT_EQ(WarningCount(), 0);
}

// Every problem of this window reads the same, so a series without repeats is impossible. The
// redraws have to stop at their limit, the panels must still be filled, and a single warning
// covers the whole series.
TEST_F(SeriesTest, AProblemClassWithTooFewProblemsRepeatsOneAfterBoundedRedrawsAndSaysSoOnce) {
  Open("PracticeSame");
  StartSeries("PracticeSame");
  const ProblemSeries& series = Practice("PracticeSame").series();
  EXPECT_EQ(SeriesTexts(series), std::vector<std::string>(LessonScene::kPracticePanels, "7\n"));
  ASSERT_EQ(WarningCount(), 1);
  EXPECT_NE(host_.log().back().message.find("repeats a problem"), std::string::npos);
  EXPECT_NE(host_.log().back().message.find("1000"), std::string::npos);

  // The series runs as any other.
  AnswerSeries("PracticeSame", series, {true});
  FinishReveal("PracticeSame");
  EXPECT_EQ(host_.Text("PracticeSame/Result/Notice"),
            "All correct answers!\n4more times until the exam.");
}

TEST_F(SeriesTest,
       TheBoardIsClearedAfterEveryAnswerOnClosingAndAtTheStartOfEverySeriesButLesson1sTest) {
  for (const SeriesWindow& w : AllSeriesWindows()) {
    SCOPED_TRACE(w.window);
    const bool clearsAtStart = w.practice || w.window != LessonScene::Test(1);
    Open(w.window);
    // A value other than 0 is put on the board first; otherwise a board that was never cleared
    // would look the same as a cleared one.
    board_.SetValue(4);
    host_.Tap(w.window + "/Start");
    EXPECT_EQ(board_.Value(), clearsAtStart ? 0 : 4);

    const ProblemSeries& series = SeriesOf(*this, host_, w);
    Answer(w.window, series, false);
    EXPECT_EQ(board_.Value(), 0);
    EXPECT_EQ(series.nowProblem, 1);
    AnswerSeries(w.window, series, {false});
    FinishReveal(w.window);

    // The board is already clear after the last answer, so it is set again to show that leaving
    // clears it too.
    board_.SetValue(3);
    host_.Tap(w.window + "/Finish");
    EXPECT_EQ(board_.Value(), 0);
    EXPECT_FALSE(host_.IsShown(w.window));
  }
}

// Two fingers lifted from Answer in the same frame click it twice. The problem on screen takes
// the first click only: it keeps the value the board showed (a second answer would be the
// cleared board's 0), the series moves on by one, and a last answer judges the series once.
TEST_F(SeriesTest, TwoFingersLiftedFromAnswerTogetherAnswerTheProblemOnce) {
  struct Case {
    SeriesWindow w;
    bool lastProblem;
    bool right;        // a wrong answer is never 0, so a second answer always shows
    const char* note;  // after the last problem
  };
  const std::vector<Case> cases = {
      {{LessonScene::Practice(2), true}, false, false, nullptr},
      {{LessonScene::Practice(2), true},
       true,
       true,
       "All correct answers!\n4more times until the exam."},
      {{LessonScene::Test(2), false}, false, false, nullptr},
      {{LessonScene::Test(2), false}, true, true, "All correct answers!\nCongratulations!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w.window + (c.lastProblem ? ", last problem" : ", first problem"));
    Open(c.w.window);
    StartSeries(c.w.window);
    const ProblemSeries& series = SeriesOf(*this, host_, c.w);
    if (c.lastProblem) {
      // Answers all but the last problem. Adding to i rather than subtracting from the unsigned
      // size keeps the condition correct for an empty series too.
      for (size_t i = 0; i + 1 < series.ExecuteProblems.size(); ++i) {
        Answer(c.w.window, series, true);
      }
    }
    // Copied before the lift, because nowProblem moves on with the answer.
    const int asked = series.nowProblem;
    // The panel is held by reference because Current() may give the next problem once the series
    // has moved on.
    const ProblemPanel& problem = series.Current();
    // An expected 7 is shown as 7 for a right answer and as 8 for a wrong one.
    const int32_t shown = problem.ExpectedAnswerValue + (c.right ? 0 : 1);
    board_.SetValue(shown);
    const Vector2 first = host_.CentreOf(c.w.window + "/Answer");
    // Both points have to lie on the Answer button, or only one click would reach it.
    const Vector2 second = first + Vector2{40.0f, 0.0f};
    LiftTogether(first, second);

    EXPECT_EQ(problem.AnswerValue, shown);
    if (c.lastProblem) {
      FinishReveal(c.w.window);
      EXPECT_EQ(host_.Text(c.w.window + "/Result/Notice"), c.note);
    } else {
      EXPECT_EQ(series.nowProblem, asked + 1);
    }
    Close(c.w.window);
  }
  // Entry 1 is lesson 2. Its first case is closed after a single wrong answer and adds nothing;
  // only the case played to the end counts.
  EXPECT_EQ(Data().GetLessonPracticeCnt(1), 1) << "one perfect series, counted once";
  EXPECT_TRUE(Data().GetTestFinished(1));
}

// The banner of each lesson's results: practices 0 1 2 3 4 6 6, tests 0 1 2 3 4 5 1. It goes
// when a series starts, is retried or is left.
TEST_F(SeriesTest, EachLessonsResultsShowItsBannerUntilTheNextSeriesOrTheExit) {
  const std::vector<int> practiceUnits = {0, 1, 2, 3, 4, 6, 6};
  const std::vector<int> testUnits = {0, 1, 2, 3, 4, 5, 1};
  using Kind = FakeAdService::Kind;
  for (const SeriesWindow& w : AllSeriesWindows()) {
    SCOPED_TRACE(w.window);
    // Reads the lesson from the last character of the window's name, which works because the
    // lessons have a single digit.
    const int lesson = w.window.back() - '0';
    // The practice of lesson 6 looks up index 5, finds 6 and so expects "banner-6".
    const int unit = (w.practice ? practiceUnits : testUnits)[static_cast<size_t>(lesson - 1)];
    const std::vector<std::string> banner = {"banner-" + std::to_string(unit)};
    Open(w.window);
    StartSeries(w.window);
    const ProblemSeries& series = SeriesOf(*this, host_, w);
    for (size_t i = 0; i + 1 < series.ExecuteProblems.size(); ++i) Answer(w.window, series, false);
    EXPECT_TRUE(HeldUnits(Kind::Banner).empty()) << "no banner while problems are asked";
    Answer(w.window, series, false);
    EXPECT_EQ(HeldUnits(Kind::Banner), banner);

    FinishReveal(w.window);
    // Every answer was wrong, so the retry button is usable in both kinds of window.
    host_.Tap(w.window + (w.practice ? "/RetryWrong" : "/RetryNew"));
    EXPECT_TRUE(HeldUnits(Kind::Banner).empty());
    AnswerSeries(w.window, series, {false});
    EXPECT_EQ(HeldUnits(Kind::Banner), banner);
    FinishReveal(w.window);
    host_.Tap(w.window + "/Finish");
    EXPECT_TRUE(HeldUnits(Kind::Banner).empty());
  }
  EXPECT_TRUE(HeldUnits(Kind::Interstitial).empty()) << "no test was passed";
}

}  // namespace
}  // namespace zorvella
