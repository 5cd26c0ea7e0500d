#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonScene.h"
#include "core/ApplicationData.h"
#include "hosts/headless/HeadlessHost.h"
#include "lessons/PracticeResult.h"
#include "lessons/PracticeWindow.h"
#include "lessons/TestResult.h"
#include "lessons/TestWindow.h"
#include "support/BoardDriver.h"

namespace zorvella {

// The lesson scene on the headless host, with the steps a learner takes.
class LessonFlow : public ::testing::Test {
 public:
  explicit LessonFlow(SystemLanguage language = SystemLanguage::English,
                      RuntimePlatform platform = RuntimePlatform::Android);

  PracticeWindow& Practice(int lesson);
  PracticeWindow& Practice(const std::string& window);
  TestWindow& Test(int lesson);
  PracticeResult& PracticeResultOf(int lesson);
  TestResult& TestResultOf(int lesson);
  ApplicationData& Data();

  // Opens the window through EnableWindow and steps, as the lesson menu's button does.
  void Open(const std::string& window);
  // Hides the window through DisableWindow and steps, as leaving it another way would.
  void Close(const std::string& window);
  // Taps Start and steps until the first problem is on screen.
  void StartSeries(const std::string& window);
  // Sets the board to the problem's answer (or one more, when `right` is false) by dragging
  // beads, then taps Answer.
  void Answer(const std::string& window, const ProblemSeries& series, bool right);
  // Answers every problem of the series on screen, right or wrong in turn from `rights`.
  void AnswerSeries(const std::string& window, const ProblemSeries& series,
                    const std::vector<bool>& rights);
  // Two fingers press `first` and `second` in one frame and lift in the next, `first` before
  // `second`: both buttons are clicked in that frame, in that order.
  void LiftTogether(Vector2 first, Vector2 second);
  // Brings `window` and its result window in sight, as a window does once it has handed its
  // results over: a hidden window's marks are not drawn.
  void ShowResult(const std::string& window);
  // Shows the result window under `window` and steps until its note is written (at most 10 s).
  void FinishReveal(const std::string& window);

  // The texts of the series' panels, in the order asked.
  std::vector<std::string> SeriesTexts(const ProblemSeries& series);
  bool Interactable(const std::string& button);
  int WarningCount();
  // The units of the banners and interstitials held now.
  std::vector<std::string> HeldUnits(FakeAdService::Kind kind);

  HeadlessHost host_;
  BoardDriver board_{host_};
};

// The name of a test run in one language, for parameterised suites.
std::string LanguageName(const ::testing::TestParamInfo<SystemLanguage>& info);

}  // namespace zorvella
