// How a learner finds the way: the title's marks on the lessons, the button the results make
// stand out, and "Next lesson" after a passed test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "core/SceneTexts.h"
#include "hosts/automate/ScreenReader.h"
#include "hosts/headless/HeadlessHost.h"
#include "lessons/LessonProgressMark.h"
#include "platform/Image.h"
#include "platform/LabelButton.h"
#include "scene/ApplicationScene.h"
#include "scene/UiKit.h"
#include "support/LessonPathDriver.h"

namespace zorvella {
namespace {

class WaysInAndOutTest : public ::testing::Test {
 protected:
  WaysInAndOutTest() : host_(BuildApplicationScene), path_(host_) { host_.Step(); }

  ApplicationData& store() { return *host_.Object("AppData").GetComponent<ApplicationData>(); }
  LessonProgress Mark(int lesson) {
    return host_.Object("Title/LessonButton" + std::to_string(lesson))
        .GetComponent<LessonProgressMark>()
        ->shown();
  }
  // The shapes a lesson button shows for its state, which tell the states apart without colour.
  std::vector<std::string> Shapes(int lesson) {
    std::vector<std::string> shown;
    for (const char* shape : {"PassedRing", "Lock", "NextArrow"}) {
      if (host_.IsShown("Title/LessonButton" + std::to_string(lesson) + "/" + shape)) {
        shown.push_back(shape);
      }
    }
    return shown;
  }
  // What a reader hears of a lesson button's marks, in the texts' language.
  std::string Said(int lesson) {
    const SceneObject* button = &host_.Object("Title/LessonButton" + std::to_string(lesson));
    for (const ScreenElement& element : ReadScreen(host_.scene())) {
      if (element.object == button) return element.state;
    }
    return "not listed";
  }
  Color ButtonColor(const std::string& path) {
    return host_.Object(path).GetComponent<LabelButton>()->color;
  }
  Rect Box(const std::string& path) {
    return host_.Object(path).GetComponent<LabelButton>()->WorldRect();
  }
  bool Overlap(const std::string& a, const std::string& b) {
    const Rect one = Box(a), two = Box(b);
    return std::abs(one.center.x - two.center.x) * 2.0f < one.size.x + two.size.x &&
           std::abs(one.center.y - two.center.y) * 2.0f < one.size.y + two.size.y;
  }
  bool Pressable(const std::string& path) {
    return host_.Object(path).GetComponent<LabelButton>()->InteractableInHierarchy();
  }
  void OpenTest(int lesson) {
    store().SetExplainFinished(lesson);
    for (int i = 0; i < 5; ++i) store().IncLessonPracticeCnt(lesson);
    path_.OpenLesson(lesson);
    path_.Press(LessonPathDriver::LessonPath(lesson) + "/Menu/TestButton");
  }

  // Declared before path_, whose constructor is handed this host; members are built in declaration
  // order.
  HeadlessHost host_;
  LessonPathDriver path_;
};

TEST_F(WaysInAndOutTest, TheTitleMarksEachLessonAndTheNextOneStandsOut) {
  using enum LessonProgress;
  EXPECT_EQ(Mark(0), Next);
  for (int lesson = 1; lesson < 7; ++lesson) EXPECT_EQ(Mark(lesson), Locked) << lesson;
  // Lesson 1 is the only accent on a new learner's title, not the time attack.
  EXPECT_EQ(ButtonColor("Title/LessonButton0"), ui::kAccent);
  EXPECT_EQ(ButtonColor("Title/TimeAttackButton"), ui::kSecondary);
  EXPECT_TRUE(host_.IsShown("Title/LessonButton1/Lock"));
  EXPECT_FALSE(host_.IsShown("Title/LessonButton0/PassedRing"));
  EXPECT_EQ(Shapes(0), std::vector<std::string>{"NextArrow"});
  EXPECT_EQ(Shapes(1), std::vector<std::string>{"Lock"});
  const bool japanese = TextsAreJapanese(host_.scene());
  EXPECT_EQ(Said(0), japanese ? "つぎは ここ" : "next");
  EXPECT_EQ(Said(1), "") << "greyed, which a reader says already";

  path_.OpenLesson(0);
  path_.CompleteLesson(0);
  path_.Press(LessonPathDriver::LessonPath(0) + "/Menu/BackButton");
  EXPECT_EQ(Mark(0), Passed);
  EXPECT_EQ(Mark(1), Next);
  EXPECT_EQ(Mark(2), Locked);
  EXPECT_TRUE(host_.IsShown("Title/LessonButton0/PassedRing"));
  EXPECT_FALSE(host_.IsShown("Title/LessonButton1/Lock"));
  EXPECT_EQ(ButtonColor("Title/LessonButton0"), ui::kSecondary);
  EXPECT_EQ(ButtonColor("Title/LessonButton1"), ui::kAccent);
  EXPECT_EQ(Shapes(0), std::vector<std::string>{"PassedRing"});
  EXPECT_EQ(Shapes(1), std::vector<std::string>{"NextArrow"});
  EXPECT_EQ(Shapes(2), std::vector<std::string>{"Lock"});
  EXPECT_EQ(Said(0), japanese ? "ごうかく" : "passed");
  EXPECT_EQ(Said(1), japanese ? "つぎは ここ" : "next");
}

TEST_F(WaysInAndOutTest, APassedTestOffersTheNextLessonAndAFailedOneATryAgain) {
  const std::string test = LessonPathDriver::TestPath(0);
  OpenTest(0);
  path_.PlayTest(0, /*wrongAt=*/3);
  EXPECT_FALSE(host_.IsShown(test + "/NextLessonButton"));
  EXPECT_TRUE(host_.IsShown(test + "/RetryNewButton"));

  path_.PlayTest(0);
  EXPECT_TRUE(host_.IsShown(test + "/NextLessonButton"));
  // ReStart stays in its place, drawn unusable; "Next lesson" has a place of its own.
  EXPECT_TRUE(host_.IsShown(test + "/RetryNewButton"));
  EXPECT_FALSE(Pressable(test + "/RetryNewButton"));
  EXPECT_TRUE(Pressable(test + "/NextLessonButton"));
  for (const char* other : {"/RetryNewButton", "/FinishButton"}) {
    EXPECT_FALSE(Overlap(test + "/NextLessonButton", test + other)) << other;
  }
  path_.Press(test + "/NextLessonButton");
  EXPECT_FALSE(host_.IsShown(test));
  EXPECT_FALSE(host_.IsShown(LessonPathDriver::LessonPath(0)));
  EXPECT_TRUE(host_.IsShown(LessonPathDriver::LessonPath(1) + "/Menu"));

  // Back to the passed test from its menu: the offer is gone until it is passed again.
  path_.Press(LessonPathDriver::LessonPath(1) + "/Menu/BackButton");
  path_.OpenLesson(0);
  path_.Press(LessonPathDriver::LessonPath(0) + "/Menu/TestButton");
  EXPECT_FALSE(host_.IsShown(test + "/NextLessonButton"));
}

// Lesson 7 ends addition and subtraction: its pass keeps the final note, and its test leads on
// to the first multiplication lesson.
TEST_F(WaysInAndOutTest, LessonSevensTestKeepsTheFinalNoteAndLeadsOnToTheFirstMultiplication) {
  for (int lesson = 0; lesson < 6; ++lesson) store().SetTestFinished(lesson);
  host_.Restart();
  host_.Step();
  OpenTest(6);
  path_.PlayTest(6);
  EXPECT_EQ(host_.Text(LessonPathDriver::TestPath(6) + "/ResultWindow/NoticeText"),
            "Congratulations on passing \nthe final exam!!");
  ASSERT_TRUE(host_.IsShown(LessonPathDriver::TestPath(6) + "/NextLessonButton"));
  path_.Press(LessonPathDriver::TestPath(6) + "/NextLessonButton");
  EXPECT_TRUE(host_.IsShown(LessonPathDriver::LessonPath(7) + "/Menu"));
}

// A browser page cannot close its tab: there the title offers no Exit App.
TEST(TitleExitTest, ExitAppIsOfferedOnlyWhereTheApplicationCanEndItself) {
  for (const bool canQuit : {true, false}) {
    SCOPED_TRACE(canQuit);
    HeadlessHost host(BuildApplicationScene);
    host.app().canQuit = canQuit;
    host.Step();
    EXPECT_EQ(host.IsShown("Title/FinishAppButton"), canQuit);
    host.Tap("Title/FinishAppButton");
    EXPECT_EQ(host.app().quitRequested, canQuit);
  }
}

// From the fifth perfect practice the way leads on to the test: "Take the test" stands out in
// the results and opens the test; before it, after a wrong answer and once the test is passed
// it is not offered.
TEST_F(WaysInAndOutTest, TheFifthPerfectPracticeOffersTheTest) {
  const std::string practice = LessonPathDriver::PracticePath(0);
  const std::string takeTest = practice + "/ResultWindow/TakeTestButton";
  store().SetExplainFinished(0);
  for (int i = 0; i < 3; ++i) store().IncLessonPracticeCnt(0);
  path_.OpenLesson(0);
  path_.Press(LessonPathDriver::LessonPath(0) + "/Menu/PracticeButton");
  struct Case {
    const char* name;
    int wrongAt;
    bool offered;
  };
  for (const Case& c : {Case{"fourth perfect", -1, false}, Case{"a wrong answer", 1, false},
                        Case{"fifth perfect", -1, true}, Case{"after the fifth", -1, true}}) {
    SCOPED_TRACE(c.name);
    path_.PlayPractice(0, c.wrongAt);
    EXPECT_EQ(host_.IsShown(takeTest), c.offered);
    if (c.offered) {
      EXPECT_EQ(ButtonColor(takeTest), ui::kAccent);
      EXPECT_EQ(ButtonColor(practice + "/RetryNewButton"), ui::kSecondary);
    }
  }
  path_.Press(takeTest);
  EXPECT_FALSE(host_.IsShown(practice));
  EXPECT_FALSE(host_.IsShown(LessonPathDriver::LessonPath(0) + "/Menu"));
  EXPECT_TRUE(host_.IsShown(LessonPathDriver::TestPath(0) + "/TestTitleWindow"));

  path_.PlayTest(0);
  path_.Press(LessonPathDriver::TestPath(0) + "/FinishButton");
  path_.Press(LessonPathDriver::LessonPath(0) + "/Menu/PracticeButton");
  path_.PlayPractice(0);
  EXPECT_FALSE(host_.IsShown(takeTest)) << "the test is passed";
}

// The menu lights the next step as the title lights the next lesson, and draws a mark not yet
// earned as an empty ring, not as a grey tick.
TEST_F(WaysInAndOutTest, TheLessonMenuLightsTheNextStepAndDrawsNotYetAsARing) {
  const std::string menu = LessonPathDriver::LessonPath(0) + "/Menu";
  const auto shape = [this, &menu](const std::string& mark) {
    return host_.Object(menu + "/Progress/" + mark).GetComponent<Image>()->shape;
  };
  struct Case {
    const char* name;
    void (*advance)(ApplicationData&);
    const char* next;  // the one button in the accent colour, or none
    ImageShape explain, practice4, test;
  };
  using enum ImageShape;
  const Case cases[] = {
      {"new", [](ApplicationData&) {}, "LessonButton", Ring, Ring, Ring},
      {"read", [](ApplicationData& data) { data.SetExplainFinished(0); }, "PracticeButton", Check,
       Ring, Ring},
      {"four perfect",
       [](ApplicationData& data) {
         for (int i = 0; i < 4; ++i) data.IncLessonPracticeCnt(0);
       },
       "PracticeButton", Check, Ring, Ring},
      {"five perfect", [](ApplicationData& data) { data.IncLessonPracticeCnt(0); }, "TestButton",
       Check, Circle, Ring},
      {"passed", [](ApplicationData& data) { data.SetTestFinished(0); }, nullptr, Check, Circle,
       Check},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.advance(store());
    path_.OpenLesson(0);
    for (const char* button : {"LessonButton", "PracticeButton", "TestButton"}) {
      const bool next = c.next != nullptr && std::string(c.next) == button;
      EXPECT_EQ(ButtonColor(menu + "/" + button), next ? ui::kAccent : ui::kSecondary) << button;
    }
    EXPECT_EQ(shape("ExplainCheckImage"), c.explain);
    EXPECT_EQ(shape("PracticeCount4"), c.practice4);
    EXPECT_EQ(shape("TestCheckImage"), c.test);
    path_.Press(menu + "/BackButton");
  }
}

TEST_F(WaysInAndOutTest, PracticeResultsWithWrongAnswersMakeRetryTheButtonThatStandsOut) {
  const std::string practice = LessonPathDriver::PracticePath(0);
  store().SetExplainFinished(0);
  path_.OpenLesson(0);
  path_.Press(LessonPathDriver::LessonPath(0) + "/Menu/PracticeButton");
  struct Case {
    int wrongAt;
    Color retryWrong;
    Color retryNew;
  };
  // The middle case, -1, has no wrong answer. Going wrong, right, wrong in one application makes
  // the accent move to the other button and back, so each result must set both colours and not
  // rely on what the last one left.
  for (const Case& c : {Case{2, ui::kAccent, ui::kSecondary}, Case{-1, ui::kSecondary, ui::kAccent},
                        Case{0, ui::kAccent, ui::kSecondary}}) {
    SCOPED_TRACE(c.wrongAt);
    path_.PlayPractice(0, c.wrongAt);
    EXPECT_EQ(ButtonColor(practice + "/RetryWrongButton"), c.retryWrong);
    EXPECT_EQ(ButtonColor(practice + "/RetryNewButton"), c.retryNew);
  }
}

// Lesson 1's practice and test, as their menu opens them.
struct SeriesCase {
  const char* name;
  std::string window;
  std::string opener;
  int problems;
};
std::vector<SeriesCase> LessonOneSeries() {
  return {{"practice", LessonPathDriver::PracticePath(0), "PracticeButton", 5},
          {"test", LessonPathDriver::TestPath(0), "TestButton", 10}};
}

// The name is appended directly to dataDir(), with no separator put between them.
std::string SavedFile(HeadlessHost& host, const char* file) {
  std::string text;
  host.files().ReadFile(host.dataDir() + file, text);
  return text;
}

TEST_F(WaysInAndOutTest, LeavingAPracticeOrATestHalfwayAsksFirstAndKeepsNothing) {
  store().SetExplainFinished(0);
  for (int i = 0; i < 5; ++i) store().IncLessonPracticeCnt(0);
  const std::string menu = LessonPathDriver::LessonPath(0) + "/Menu";
  path_.OpenLesson(0);
  for (const SeriesCase& c : LessonOneSeries()) {
    SCOPED_TRACE(c.name);
    const std::string saved = SavedFile(host_, ApplicationData::LESSON_LIST_FILE);
    path_.Press(menu + "/" + c.opener);
    host_.Tap(c.window + "/StartButton");
    host_.Step(30);
    // All but the last answered right: one more and the series would be judged and kept.
    for (int i = 0; i + 1 < c.problems; ++i) path_.Answer(c.window, true);
    host_.Step(30);
    path_.Press(c.window + "/QuitButton");
    EXPECT_TRUE(host_.IsShown(c.window + "/QuitConfirm"));
    path_.Press(c.window + "/QuitConfirm/GoOnButton");
    EXPECT_FALSE(host_.IsShown(c.window + "/QuitConfirm"));
    EXPECT_TRUE(host_.IsShown(c.window + "/AnswerButton")) << "the series goes on";

    path_.Press(c.window + "/QuitButton");
    path_.Press(c.window + "/QuitConfirm/StopButton");
    EXPECT_FALSE(host_.IsShown(c.window));
    EXPECT_TRUE(host_.IsShown(menu));
    EXPECT_EQ(SavedFile(host_, ApplicationData::LESSON_LIST_FILE), saved);
    EXPECT_FALSE(store().GetTestFinished(0));

    // Opened again, it starts afresh; before a series × is Exit at once.
    path_.Press(menu + "/" + c.opener);
    EXPECT_TRUE(host_.IsShown(c.window + "/StartButton"));
    EXPECT_FALSE(host_.IsShown(c.window + "/AnswerButton"));
    path_.Press(c.window + "/QuitButton");
    EXPECT_FALSE(host_.IsShown(c.window + "/QuitConfirm"));
    EXPECT_TRUE(host_.IsShown(menu));
  }
}

// Once the last answer is given the series is judged and kept: the × is not offered while the
// marks are drawn, and once they stand it is Exit again.
TEST_F(WaysInAndOutTest, TheCrossIsNotOfferedWhileTheResultsAreRevealed) {
  store().SetExplainFinished(0);
  for (int i = 0; i < 4; ++i) store().IncLessonPracticeCnt(0);
  const std::string menu = LessonPathDriver::LessonPath(0) + "/Menu";
  path_.OpenLesson(0);
  for (const SeriesCase& c : LessonOneSeries()) {
    SCOPED_TRACE(c.name);
    path_.Press(menu + "/" + c.opener);
    host_.Tap(c.window + "/StartButton");
    host_.Step(30);
    for (int i = 0; i < c.problems; ++i) path_.Answer(c.window, true);
    host_.Step();
    EXPECT_TRUE(host_.IsShown(c.window + "/ResultWindow"));
    EXPECT_FALSE(host_.IsShown(c.window + "/QuitButton"));
    host_.Tap(c.window + "/QuitButton");
    host_.Step();
    EXPECT_FALSE(host_.IsShown(c.window + "/QuitConfirm"));
    host_.Step(60 * c.problems);
    EXPECT_TRUE(host_.IsShown(c.window + "/FinishButton"));
    EXPECT_TRUE(host_.IsShown(c.window + "/QuitButton"));
    path_.Press(c.window + "/QuitButton");
    EXPECT_FALSE(host_.IsShown(c.window + "/QuitConfirm"));
    EXPECT_TRUE(host_.IsShown(menu));
  }
}

TEST_F(WaysInAndOutTest, TheQuitCardSaysTheRoundWillNotCount) {
  for (const bool japanese : {true, false}) {
    HeadlessHost::Options options;
    options.language = japanese ? SystemLanguage::Japanese : SystemLanguage::English;
    HeadlessHost host(BuildApplicationScene, options);
    host.Step();
    for (const std::string& window :
         {LessonPathDriver::PracticePath(0), LessonPathDriver::TestPath(6),
          std::string("Drills/Review")}) {
      const std::string card = host.Text(window + "/QuitConfirm/Text");
      EXPECT_EQ(card,
                japanese
                    ? "とちゅうで　\u200bやめますか？\nこの　\u200bかいは　\u200bかぞえません。"
                    : "Stop now?\nThis round will not count.")
          << window;
    }
    EXPECT_EQ(host.Text("TimeAttackWindow/Run/QuitConfirm/Text"),
              japanese ? "とちゅうで　\u200bやめますか？\nタイムは　\u200bのこりません。"
                       : "Stop now?\nThe time will not be kept.");
  }
}

TEST_F(WaysInAndOutTest, LeavingAPracticeDuringAHintClosesTheBubbleFirst) {
  const std::string practice = LessonPathDriver::PracticePath(0);
  store().SetExplainFinished(0);
  path_.OpenLesson(0);
  path_.Press(LessonPathDriver::LessonPath(0) + "/Menu/PracticeButton");
  host_.Tap(practice + "/StartButton");
  host_.Step(30);
  path_.Press(practice + "/HintButton");
  EXPECT_TRUE(host_.IsShown("HintBubble"));
  // The × is pressed while the hint is still up; the bubble has to go before the question is
  // answered.
  path_.Press(practice + "/QuitButton");
  EXPECT_FALSE(host_.IsShown("HintBubble"));
  path_.Press(practice + "/QuitConfirm/StopButton");
  // Opened again but not started, so neither the answer nor the hint button belongs on the screen.
  // If the abandoned hint's end still came, it could bring them back during the wait below.
  path_.Press(LessonPathDriver::LessonPath(0) + "/Menu/PracticeButton");
  host_.Step(600);  // longer than a hint stays up
  EXPECT_FALSE(host_.IsShown(practice + "/AnswerButton"));
  EXPECT_FALSE(host_.IsShown(practice + "/HintButton"));
}

}  // namespace
}  // namespace zorvella
