#include <gtest/gtest.h>

#include <string>

#include "../hosts/AutomationAnswers.h"
#include "hosts/automate/Automation.h"
#include "hosts/automate/HeadlessAutomationHost.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Button.h"
#include "platform/Scene.h"
#include "problems/ProblemPanel.h"
#include "scene/ApplicationScene.h"
#include "support/LessonPathDriver.h"

namespace zorvella {
namespace {

constexpr int kRevealFrames = 60 * 6;

// Lesson 1 from the title to its passed test with the keyboard alone, through the automation's
// key commands: Tab to each button and Enter, the answers set on the board rod by rod with the
// digit keys.
class KeyboardFlowTest : public ::testing::TestWithParam<bool> {
 protected:
  KeyboardFlowTest()
      : host_(BuildApplicationScene, Options()), keys_(host_), automation_(keys_), path_(host_) {
    host_.Step();
  }

  static HeadlessHost::Options Options() {
    HeadlessHost::Options options;
    options.language = GetParam() ? SystemLanguage::Japanese : SystemLanguage::English;
    return options;
  }

  void Key(const std::string& name) {
    const auto answer = ParseAnswer(automation_.Execute("key " + name));
    ASSERT_TRUE(answer.get<bool>("ok", false)) << name;
  }

  // Tabs until the focus is on `path`; a screen has far fewer stops than this.
  void FocusOn(const std::string& path) {
    const SceneObject* target = &host_.Object(path);
    for (int i = 0; i < 40 && host_.scene().keyboardFocus() != target; ++i) Key("Tab");
    ASSERT_EQ(host_.scene().keyboardFocus(), target) << "Tab never reached " << path;
  }

  void Press(const std::string& path) {
    FocusOn(path);
    Key("Enter");
    host_.Step(30);
  }

  // Every rod from the units leftwards, so that what a rod held before goes too.
  void SetBoard(int value) {
    FocusOn("Soroban");
    for (int i = 0; i < 8; ++i) Key("Right");
    for (int place = 0; place < 5; ++place, value /= 10) {
      Key(std::to_string(value % 10));
      Key("Left");
    }
  }

  void AnswerSeries(const std::string& window, int problems) {
    for (int i = 0; i < problems; ++i) {
      SetBoard(path_.CurrentProblem(window).ExpectedAnswerValue);
      FocusOn(window + "/AnswerButton");
      Key("Enter");
    }
    host_.Step(kRevealFrames);
  }

  bool Pressable(const std::string& path) {
    return host_.Object(path).GetComponent<Button>()->InteractableInHierarchy();
  }

  HeadlessHost host_;
  HeadlessAutomationHost keys_;
  Automation automation_;
  LessonPathDriver path_;
};

TEST_P(KeyboardFlowTest, LessonOnePassesByKeyboardAlone) {
  const std::string lesson = LessonPathDriver::LessonPath(0);
  const std::string practice = LessonPathDriver::PracticePath(0);
  const std::string test = LessonPathDriver::TestPath(0);
  Press("Title/LessonButton0");
  Press(lesson + "/Menu/LessonButton");
  const std::string pages = path_.PagesPath(0);
  for (int page = 0; page < 20 && host_.IsShown(pages); ++page) {
    Press(pages + (host_.IsShown(pages + "/FinButton") ? "/FinButton" : "/NextButton"));
  }
  Press(lesson + "/Menu/PracticeButton");
  for (int series = 0; series < 5; ++series) {
    Press(practice +
          (host_.IsShown(practice + "/StartButton") ? "/StartButton" : "/RetryNewButton"));
    AnswerSeries(practice, 5);
  }
  Press(practice + "/FinishButton");
  Press(lesson + "/Menu/TestButton");
  Press(test + "/StartButton");
  AnswerSeries(test, 10);
  Press(test + "/FinishButton");
  Key("Escape");
  host_.Step(30);

  EXPECT_TRUE(host_.IsShown("Title"));
  EXPECT_TRUE(Pressable("Title/LessonButton1"));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, KeyboardFlowTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Japanese" : "English"; });

}  // namespace
}  // namespace zorvella
