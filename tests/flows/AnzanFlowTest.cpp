// Flash anzan as a learner and a script meet it: the title's way in, the ladder's rules, the
// display times a run proves through the automation, a test's score kept, and a practice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "anzan/AnzanFlashWindow.h"
#include "core/ApplicationData.h"
#include "hosts/AutomationAnswers.h"
#include "hosts/automate/Automation.h"
#include "hosts/automate/HeadlessAutomationHost.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Random.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

using boost::property_tree::ptree;

class AnzanFlowTest : public testing::Test {
 protected:
  AnzanFlowTest() {
    Random::InitState(33);
    host.Step();
  }

  ptree Run(const std::string& line) { return ParseAnswer(automation.Execute(line)); }
  void Do(const std::string& line) {
    const ptree answer = Run(line);
    ASSERT_TRUE(answer.get<bool>("ok", false)) << line << ": " << answer.get<std::string>("error");
  }
  bool Seen(const std::string& text) {
    const std::vector<std::string> texts = TextsOf(Run("screen"));
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  ApplicationData& store() { return *host.Object("AppData").GetComponent<ApplicationData>(); }
  AnzanFlashWindow& flash() { return *host.Object("AnzanFlash").GetComponent<AnzanFlashWindow>(); }

  // Lessons 1 and 2 passed, and the ladder passed below `level`; then a fresh start.
  void StartWithLadderBelow(int level) {
    for (int lesson = 0; lesson < 2; ++lesson) store().SetTestFinished(lesson);
    for (int below = 0; below < level; ++below) store().AddAnzanResult(below, 100);
    Do("restart");
    Do("wait 0.5");
    Do("tap Mental math");
    Do("wait 0.3");
  }
  // Through the count-in and the whole run, to the answer.
  void FlashTheRun(double seconds) {
    Do("wait 1.5");
    Do("wait " + std::to_string(seconds));
    ASSERT_EQ(flash().phase(), AnzanFlashWindow::Phase::Answering);
  }
  void AnswerWith(int32_t answer) {
    Do("type " + std::to_string(answer));
    Do("tap Answer");
  }

  HeadlessHost host{BuildApplicationScene};
  HeadlessAutomationHost adapter{host};
  Automation automation{adapter};
};

TEST_F(AnzanFlowTest, TheTitleOffersMentalMathOnceLessonTwoIsPassed) {
  Do("wait 0.5");
  EXPECT_FALSE(Seen("Mental math"));
  store().SetTestFinished(0);
  Do("restart");
  EXPECT_FALSE(Seen("Mental math"));
  store().SetTestFinished(1);
  Do("restart");
  EXPECT_TRUE(Seen("Mental math"));
}

TEST_F(AnzanFlowTest, EachNumberStandsItsShareOfTheLevelsTimeThroughTheAutomation) {
  struct Case {
    const char* level;
    int index;
    double seconds;
    int numbers, shown, blank;
  };
  // At 60 Hz: 10級's second a number is 48 frames and 12 dark; 5段's 4.5 s for ten is 27
  // frames a number; 10段's 3 s for fifteen is 12.
  const Case cases[] = {{"Grade 10", 0, 4.0, 4, 48, 12},
                        {"5th dan", 14, 4.5, 10, 22, 5},
                        {"10th dan", 19, 3.0, 15, 10, 2}};
  StartWithLadderBelow(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Do(std::string("tap ") + c.level);
    Do("tap Test");
    FlashTheRun(c.seconds);
    const ptree run = Run("screen").get_child("flash");
    EXPECT_EQ(run.get<int>("rate"), 60);
    std::vector<int> shown, blank;
    for (const auto& [ignored, frames] : run.get_child("shown"))
      shown.push_back(frames.get_value<int>());
    for (const auto& [ignored, frames] : run.get_child("blank"))
      blank.push_back(frames.get_value<int>());
    EXPECT_EQ(shown, std::vector<int>(c.numbers, c.shown));
    EXPECT_EQ(blank, std::vector<int>(c.numbers, c.blank));
    Do("tap ×");
    Do("tap Stop");
    Do("wait 0.3");
  }
  // Tests left halfway count for nothing: only the one the ladder was set up with is kept.
  EXPECT_EQ(store().GetAnzan().levels[19].attempts, 1);
}

TEST_F(AnzanFlowTest, ATestOfTenIsScoredKeptAndOpensTheNextLevelOnlyWhenPassed) {
  struct Case {
    int right;
    const char* grade;
    bool opensNext;
  };
  // One learner, one test after another: a near pass opens nothing, a pass does.
  const Case cases[] = {{4, "40 points: try again", false},
                        {6, "60 points: nearly passed", false},
                        {7, "70 points: passed!", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    StartWithLadderBelow(0);
    Do("tap Grade 10");
    Do("tap Test");
    for (int problem = 0; problem < 10; ++problem) {
      FlashTheRun(4.0);
      const int32_t sum = flash().problem().Sum();
      AnswerWith(problem < c.right ? sum : sum + 1);
      Do("tap Next");
    }
    EXPECT_TRUE(Seen(c.grade));
    Do("tap Back");
    Do("wait 0.3");
    EXPECT_EQ(store().GetAnzan().levels[0].last, c.right * 10);
    Do("tap Grade 9");
    EXPECT_EQ(Seen("Grade 9  6 numbers of 1 digit in 6 s"), c.opensNext);
    // A reader hears the passed level's ring, or that the level is still the one chosen (the
    // next one could not be).
    std::string said = "not listed";
    const ptree screen = Run("screen");
    for (const auto& [ignored, text] : screen.get_child("texts")) {
      if (text.get<std::string>("text") == "Grade 10") said = text.get<std::string>("state", "");
    }
    EXPECT_EQ(said, c.opensNext ? "passed" : "chosen");
  }
}

TEST_F(AnzanFlowTest, AWrongAnswerShowsTheColumnAndTheMovesOnTheBoard) {
  StartWithLadderBelow(0);
  Do("tap Test");
  FlashTheRun(4.0);
  // The keyboard's letters do not enter an answer; Enter answers.
  Do("type 1x");
  EXPECT_EQ(host.Text("AnzanFlash/AnswerPanel/Entry"), "1");
  host.PressBackspace();
  const std::vector<int32_t> numbers = flash().problem().numbers;
  const int32_t sum = flash().problem().Sum();
  Do("type " + std::to_string(sum + 1));
  host.PressEnter();
  host.Step();
  EXPECT_EQ(flash().phase(), AnzanFlashWindow::Phase::Judged);
  std::string column;
  for (int32_t number : numbers) column += std::to_string(number) + "\n";
  EXPECT_TRUE(Seen(column + "= " + std::to_string(sum)));
  EXPECT_TRUE(Seen("× Not quite"));
  bool said = false;
  const ptree screen = Run("screen");
  for (const auto& [ignored, text] : screen.get_child("texts")) {
    if (text.get<std::string>("text") == "× Not quite") said = text.get<bool>("live", false);
  }
  EXPECT_TRUE(said) << "a reader hears the mark as it comes";
  Do("tap Show me");
  Do("wait 30");
  EXPECT_EQ(Run("screen").get<int>("board"), sum);
}

TEST_F(AnzanFlowTest, APracticeRunsAtItsSlowerPaceAndKeepsNothing) {
  StartWithLadderBelow(0);
  Do("tap Normal pace");
  Do("tap Slower ×1.5");  // on to ×2
  ASSERT_TRUE(Seen("Slower ×2"));
  Do("tap Practice");
  FlashTheRun(8.0);
  const ptree run = Run("screen").get_child("flash");
  for (const auto& [ignored, frames] : run.get_child("shown"))
    EXPECT_EQ(frames.get_value<int>(), 96);
  AnswerWith(flash().problem().Sum());
  EXPECT_TRUE(Seen("○ Right!"));
  EXPECT_FALSE(Seen("Show me"));
  Do("tap Back");
  Do("wait 0.3");
  EXPECT_TRUE(Seen("Not taken yet"));
  EXPECT_EQ(store().GetAnzan().pace, 200);
  // Three soft beeps before the numbers.
  const auto& played = host.sound().played();
  EXPECT_EQ(std::count_if(played.begin(), played.end(),
                          [](const SoundEvent& e) { return e.cue == SoundCue::CountdownBeep; }),
            3);
}

TEST_F(AnzanFlowTest, AReadingAloudSaysEachNumberAtItsPaceWithCaptionsOrWithout) {
  StartWithLadderBelow(0);
  host.sound().Clear();
  Do("tap Captions on");  // off
  Do("tap Read aloud");
  Do("wait 1.5");
  // Grade 10's four numbers, each given 1.5 s to be said.
  Do("wait 6");
  ASSERT_EQ(flash().phase(), AnzanFlashWindow::Phase::Answering);
  std::vector<std::string> expected = {"Ready"};
  for (int32_t number : flash().problem().numbers) {
    expected.push_back(std::to_string(number) + " dollars");
  }
  expected.push_back("That is?");
  std::vector<std::string> said;
  for (const auto& [language, text] : host.sound().said()) {
    EXPECT_EQ(language, SpeechLanguage::English);
    said.push_back(text);
  }
  EXPECT_EQ(said, expected);
  const ptree run = Run("screen").get_child("flash");
  for (const auto& [ignored, frames] : run.get_child("shown"))
    EXPECT_EQ(frames.get_value<int>(), 72);
  // The captions were off: no number was shown.
  EXPECT_FALSE(Seen("That is?"));
  AnswerWith(flash().problem().Sum());
  EXPECT_TRUE(Seen("○ Right!"));
}

TEST_F(AnzanFlowTest, WithoutAVoiceTheReadingSaysSoAndShowsItsCaptions) {
  host.sound().hasVoice = false;
  StartWithLadderBelow(0);
  Do("tap Captions on");  // off, but there is no voice to do without them
  Do("tap Read aloud");
  EXPECT_TRUE(Seen("This device has no voice to read aloud: the numbers are shown as captions"));
  EXPECT_TRUE(Seen("Ready:"));
  Do("wait 1.6");
  EXPECT_TRUE(Seen(std::to_string(flash().problem().numbers[0]) + " dollars"));
  EXPECT_TRUE(host.sound().said().empty());
}

}  // namespace
}  // namespace zorvella
