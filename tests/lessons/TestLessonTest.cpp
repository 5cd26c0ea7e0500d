/*
 * Plays lesson tests from start to exit and checks what passing or failing leads to. The first
 * test passes each lesson twice, looking at the ads held after each exit, and the second fails a
 * series and restarts it. The first pass is remembered in a flag on the result component, which
 * leaving the window uses up.
 */
#include <string>
#include <vector>

#include "LessonFlow.h"

namespace zorvella {
namespace {

using TestLessonTest = LessonFlow;
using Kind = FakeAdService::Kind;

// Lessons 4 to 7 show the interstitial when their test is left right after its first pass;
// only then, and only once.
TEST_F(TestLessonTest, LeavingATestRightAfterItsFirstPassShowsTheInterstitialInLessons4To7) {
  for (int lesson = 1; lesson <= 7; ++lesson) {
    SCOPED_TRACE(lesson);
    const std::string window = LessonScene::Test(lesson);
    const bool interstitial = lesson >= 4;
    // Drops what the previous lesson left in the ad service, so the units and calls read below
    // belong to this lesson.
    host_.ads().Reset();
    Open(window);
    StartSeries(window);
    AnswerSeries(window, Test(lesson).series(), {true});
    FinishReveal(window);
    EXPECT_TRUE(Data().GetTestFinished(lesson - 1));
    EXPECT_TRUE(host_.IsShown(window + "/RetryNew"));
    EXPECT_FALSE(Interactable(window + "/RetryNew")) << "a passed series is left through Exit";

    host_.Tap(window + "/Finish");
    EXPECT_TRUE(HeldUnits(Kind::Banner).empty());
    EXPECT_EQ(HeldUnits(Kind::Interstitial), interstitial
                                                 ? std::vector<std::string>{"interstitial-0"}
                                                 : std::vector<std::string>{});
    // The flag must be down after the exit, or the next exit would count as following a first pass
    // again.
    EXPECT_FALSE(TestResultOf(lesson).isFirstPathed);
    host_.Step();
    EXPECT_FALSE(host_.IsShown(window));

    // Passed again and left again: no second one.
    host_.ads().Reset();
    Open(window);
    StartSeries(window);
    AnswerSeries(window, Test(lesson).series(), {true});
    FinishReveal(window);
    EXPECT_EQ(host_.Text(window + "/Result/Notice"), "All answers are correct!");
    host_.Tap(window + "/Finish");
    EXPECT_TRUE(HeldUnits(Kind::Interstitial).empty());
    // No interstitial being held does not rule out one that was created and released, so the
    // recorded calls are searched as well.
    for (const std::string& call : host_.ads().calls()) {
      EXPECT_EQ(call.find("CreateInterstitial"), std::string::npos) << call;
    }
  }
}

TEST_F(TestLessonTest, AFailedSeriesLeavesReStartUsableAndReStartAsksANewSeries) {
  const std::string window = LessonScene::Test(2);
  Open(window);
  StartSeries(window);
  const ProblemSeries& series = Test(2).series();
  // A copy of the texts, since the series reference shows the new problems after the restart.
  const std::vector<std::string> first = SeriesTexts(series);
  AnswerSeries(window, series, {true, false});
  FinishReveal(window);
  EXPECT_EQ(host_.Text(window + "/Result/Notice"), "Not all problems are correct..\nTry again!");
  EXPECT_TRUE(Interactable(window + "/RetryNew"));
  EXPECT_FALSE(Data().GetTestFinished(1));

  host_.Tap(window + "/RetryNew");
  EXPECT_FALSE(host_.IsShown(window + "/Result"));
  EXPECT_TRUE(host_.IsShown(window + "/Problem0"));
  EXPECT_NE(SeriesTexts(series), first);
  EXPECT_EQ(series.ExecuteProblems.size(), static_cast<size_t>(LessonScene::kTestPanels));
  EXPECT_EQ(WarningCount(), 0);
}

}  // namespace
}  // namespace zorvella
