/*
 * Plays lessons in the headless application as a learner would and checks which buttons open, what
 * the results say, what is stored and which prompts or adverts follow. The tests press buttons
 * through the path driver and read the outcome from labels, tints and the store. To begin at a
 * later lesson, a test writes the earlier progress into the store and restarts the host, which
 * keeps that progress. Lessons are counted from 0 here, so index 2 is lesson three.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/ApplicationData.h"
#include "hosts/headless/HeadlessHost.h"
#include "lessons/LessonMenu.h"
#include "platform/Image.h"
#include "platform/LabelButton.h"
#include "problems/ProblemPanel.h"
#include "progress/LearnerProgress.h"
#include "scene/ApplicationScene.h"
#include "support/LessonPathDriver.h"

namespace zorvella {
namespace {

class LessonPathFlowTest : public ::testing::Test {
 protected:
  // Takes the options as an argument because the host needs them when it is built; a derived
  // fixture can thus choose another platform. The default lets the plain tests construct it with
  // none.
  explicit LessonPathFlowTest(HeadlessHost::Options options = {})
      : host_(BuildApplicationScene, options), path_(host_) {
    host_.Step();
  }

  // Looked up anew on each call, so no reference has to outlive a restart.
  ApplicationData& store() { return *host_.Object("AppData").GetComponent<ApplicationData>(); }
  bool Pressable(const std::string& path) {
    return host_.Object(path).GetComponent<Button>()->InteractableInHierarchy();
  }
  Color Tint(const std::string& path) { return host_.Object(path).GetComponent<Image>()->color; }
  // Gives lesson `lesson` a read explanation and five perfect series, as if played.
  void ReadyForTest(int lesson) {
    // Changes the store alone and leaves earlier lessons untouched. Callers therefore mark the
    // tests before this lesson as finished, and restart before they open it.
    store().SetExplainFinished(lesson);
    for (int i = 0; i < 5; ++i) store().IncLessonPracticeCnt(lesson);
  }

  HeadlessHost host_;
  LessonPathDriver path_;
};

TEST_F(LessonPathFlowTest, LessonOnePlayedThroughOpensLessonTwoAndTheProgressSurvivesARestart) {
  EXPECT_TRUE(host_.IsShown("Title"));
  EXPECT_TRUE(Pressable("Title/LessonButton0"));
  EXPECT_FALSE(Pressable("Title/LessonButton1"));

  path_.OpenLesson(0);
  const std::string menu = LessonPathDriver::LessonPath(0) + "/Menu";
  EXPECT_FALSE(host_.IsShown("Title"));
  EXPECT_TRUE(host_.IsShown(menu));
  // A fresh lesson offers its explanation first: practice and test both stay locked.
  EXPECT_FALSE(Pressable(menu + "/PracticeButton"));
  EXPECT_FALSE(Pressable(menu + "/TestButton"));

  path_.CompleteLesson(0);
  // CompleteLesson has already returned to the menu by now, and the label still holds the text of
  // the result.
  EXPECT_EQ(host_.Text(LessonPathDriver::TestPath(0) + "/ResultWindow/NoticeText"),
            "All correct answers!\nCongratulations!!");
  EXPECT_TRUE(host_.IsShown(menu));
  path_.Press(menu + "/BackButton");
  EXPECT_TRUE(host_.IsShown("Title"));
  EXPECT_TRUE(Pressable("Title/LessonButton1"));
  EXPECT_FALSE(Pressable("Title/LessonButton2"));

  // From here on the checks rest on what was saved, not on what the running scene remembers.
  host_.Restart();
  host_.Step();
  EXPECT_TRUE(Pressable("Title/LessonButton1"));
  const Progress record =
      host_.Object("LearnerProgress").GetComponent<LearnerProgress>()->Book().record();
  // Stops the test when the list is empty, since the next lines index into it.
  ASSERT_EQ(record.tests.size(), 1u) << "the parent's page learns of the test";
  // The record counts lessons from 1, so index 0 of the path and the store appears as 1.
  EXPECT_EQ(record.tests[0].lesson, 1);
  EXPECT_EQ(record.tests[0].tried, 1);
  EXPECT_GT(record.tests[0].passedDay, 0);
  path_.OpenLesson(0);
  EXPECT_EQ(Tint(menu + "/Progress/ExplainCheckImage"), LessonMenu::kMarkOn);
  EXPECT_EQ(Tint(menu + "/Progress/TestCheckImage"), LessonMenu::kMarkOn);
  // Five perfect series light five marks, PracticeCount0 to PracticeCount4.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Tint(menu + "/Progress/PracticeCount" + std::to_string(i)), LessonMenu::kMarkOn);
  }
  EXPECT_TRUE(Pressable(menu + "/PracticeButton"));
  EXPECT_TRUE(Pressable(menu + "/TestButton"));
}

TEST_F(LessonPathFlowTest, AWrongAnswerIsAskedAloneInTheRetrySeriesAndThenStaysOut) {
  path_.OpenLesson(0);
  path_.ReadExplanation(0);
  const std::string practice = LessonPathDriver::PracticePath(0);
  path_.Press(LessonPathDriver::LessonPath(0) + "/Menu/PracticeButton");
  host_.Tap(practice + "/StartButton");
  std::string wrongText;
  for (int i = 0; i < 5; ++i) {
    // Kept before the answer is given, to prove later that the retry asks the same problem and not
    // a new one.
    if (i == 2) wrongText = host_.Text(practice + "/Problem2/ProblemText");
    path_.Answer(practice, i != 2);
  }
  host_.Step(60 * 4);
  EXPECT_EQ(host_.Text(practice + "/ResultWindow/NoticeText"), "Try wrong problem again!");
  EXPECT_TRUE(Pressable(practice + "/RetryWrongButton"));
  // One wrong answer in five is enough for the series not to count.
  EXPECT_EQ(store().GetLessonPracticeCnt(0), 0);

  host_.Tap(practice + "/RetryWrongButton");
  // The retry shows the missed problem in its own panel, Problem2, and does not start again at
  // Problem0.
  EXPECT_TRUE(host_.IsShown(practice + "/Problem2"));
  EXPECT_EQ(host_.Text(practice + "/Problem2/ProblemText"), wrongText);
  path_.Answer(practice, true);
  host_.Step(60 * 2);
  // Result slots count from 1, so a retry of one problem fills Slot1 and leaves Slot2 inactive.
  EXPECT_TRUE(host_.Object(practice + "/ResultWindow/Slot1").activeSelf());
  EXPECT_FALSE(host_.Object(practice + "/ResultWindow/Slot2").activeSelf());
  EXPECT_EQ(host_.Text(practice + "/ResultWindow/NoticeText"), "All correct answers!");
  EXPECT_FALSE(Pressable(practice + "/RetryWrongButton"));
  // An all-correct retry does not count either: the wrong answer came in the series before it.
  EXPECT_EQ(store().GetLessonPracticeCnt(0), 0);
}

TEST_F(LessonPathFlowTest, AHintBubbleTappedAwayBringsTheAnswerButtonBack) {
  path_.OpenLesson(0);
  path_.ReadExplanation(0);
  const std::string practice = LessonPathDriver::PracticePath(0);
  path_.Press(LessonPathDriver::LessonPath(0) + "/Menu/PracticeButton");
  host_.Tap(practice + "/StartButton");
  host_.Tap(practice + "/HintButton");
  host_.Step(30);
  EXPECT_TRUE(host_.IsShown("HintBubble"));
  EXPECT_FALSE(host_.Text("HintBubble/Card/HintText").empty());
  // While the bubble is open the answer button is away, so tapping the bubble is the way back to
  // answering.
  EXPECT_FALSE(host_.IsShown(practice + "/AnswerButton"));

  host_.Tap("HintBubble/Card");
  EXPECT_FALSE(host_.IsShown("HintBubble"));
  EXPECT_TRUE(host_.IsShown(practice + "/AnswerButton"));
  EXPECT_TRUE(host_.IsShown(practice + "/HintButton"));
}

TEST_F(LessonPathFlowTest, TheFirstPassOfLessonThreeAsksForAReviewOnceAtTheTitle) {
  // Passes lessons one and two, so that lesson three is open after the restart.
  for (int lesson = 0; lesson < 2; ++lesson) store().SetTestFinished(lesson);
  ReadyForTest(2);
  host_.Restart();
  host_.Step();
  path_.OpenLesson(2);
  path_.Press(LessonPathDriver::LessonPath(2) + "/Menu/TestButton");
  path_.PlayTest(2);
  // The pass only raises the request; the dialog waits until the learner is back at the title.
  EXPECT_TRUE(store().GetRateReqFlg());
  path_.Press(LessonPathDriver::TestPath(2) + "/FinishButton");

  // Back at the title: the dialog fades in instead of the title.
  host_.Tap(LessonPathDriver::LessonPath(2) + "/Menu/BackButton");
  host_.Step(9);
  EXPECT_TRUE(host_.IsShown("RateDialog"));
  // Showing the dialog already clears the request, whatever the learner then chooses.
  EXPECT_FALSE(store().GetRateReqFlg());
  // Gives the title time to appear, to show that it stays hidden behind the dialog.
  host_.Step(30);
  EXPECT_FALSE(host_.IsShown("Title"));
  path_.Press("RateDialog/Card/RateButton");
  EXPECT_TRUE(store().GetRated());
  EXPECT_FALSE(host_.IsShown("RateDialog"));
  EXPECT_TRUE(host_.IsShown("Title"));
  // The headless host cannot open a store review, so the logged message is the proof that one was
  // requested.
  EXPECT_TRUE(std::any_of(host_.log().begin(), host_.log().end(), [](const LogEntry& entry) {
    return entry.message == "Request Store Review is not supported";
  }));

  // With the request cleared, a new start goes straight to the title.
  host_.Restart();
  host_.Step(30);
  EXPECT_TRUE(host_.IsShown("Title"));
  EXPECT_FALSE(host_.IsShown("RateDialog"));
}

class AndroidLessonPathFlowTest : public LessonPathFlowTest {
 protected:
  // Static, because it is called for the base class's argument, before any part of this object
  // exists.
  static HeadlessHost::Options Android() {
    HeadlessHost::Options options;
    options.platform = RuntimePlatform::Android;
    return options;
  }
  AndroidLessonPathFlowTest() : LessonPathFlowTest(Android()) {}
};

TEST_F(AndroidLessonPathFlowTest, LeavingLessonFourRightAfterItsFirstPassShowsTheInterstitialOnce) {
  for (int lesson = 0; lesson < 3; ++lesson) store().SetTestFinished(lesson);
  ReadyForTest(3);
  host_.Restart();
  host_.Step();
  path_.OpenLesson(3);
  const std::string test = LessonPathDriver::TestPath(3);
  path_.Press(LessonPathDriver::LessonPath(3) + "/Menu/TestButton");
  path_.PlayTest(3);
  EXPECT_EQ(host_.ads().Held(FakeAdService::Kind::Banner).size(), 1u);
  path_.Press(test + "/FinishButton");
  // Leaving the test swaps the adverts: the banner is given up and one interstitial is requested.
  const auto interstitials = host_.ads().Held(FakeAdService::Kind::Interstitial);
  ASSERT_EQ(interstitials.size(), 1u);
  EXPECT_TRUE(host_.ads().Held(FakeAdService::Kind::Banner).empty());
  // The fake service finishes a load only when told to, and the interstitial is shown once it has.
  host_.ads().FinishLoad(interstitials[0]->handle);
  EXPECT_EQ(host_.ads().advert(interstitials[0]->handle).showCount, 1);

  // A second pass is no longer the first, so leaving requests nothing. The empty list also proves
  // that the advert shown before is no longer held.
  path_.Press(LessonPathDriver::LessonPath(3) + "/Menu/TestButton");
  path_.PlayTest(3);
  path_.Press(test + "/FinishButton");
  EXPECT_TRUE(host_.ads().Held(FakeAdService::Kind::Interstitial).empty());
}

}  // namespace
}  // namespace zorvella
