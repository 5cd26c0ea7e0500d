/*
 * Plays lessons through taps on the headless host and beads dragged on the board. Paths built from
 * the lesson number lead to the menu, practice and test windows; the answer is read from the
 * problem panel on screen, entered on the board and confirmed with the Answer button. A whole
 * lesson runs explanation, practice, then test, and each stage expects the lesson menu to be shown
 * when it begins.
 */
#include "LessonPathDriver.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "coach/ProductPlan.h"
#include "core/ApplicationData.h"
#include "hosts/headless/HeadlessHost.h"
#include "problems/ProblemPanel.h"

namespace zorvella {
namespace {

constexpr int kPracticeProblems = 5;
constexpr int kTestProblems = 10;
// Ten marks of half a second each, with room to spare.
constexpr int kRevealFrames = 60 * 6;

}  // namespace

void LessonPathDriver::Settle() { host_.Step(30); }

void LessonPathDriver::Press(const std::string& path) {
  host_.Tap(path);
  Settle();
}

std::string LessonPathDriver::LessonPath(int lesson) {
  return "Lessons/Lesson" + std::to_string(lesson + 1);
}
std::string LessonPathDriver::PracticePath(int lesson) {
  return "Drills/Practice" + std::to_string(lesson + 1);
}
std::string LessonPathDriver::TestPath(int lesson) {
  return "Drills/Test" + std::to_string(lesson + 1);
}

void LessonPathDriver::OpenLesson(int lesson) {
  Press("Title/LessonButton" + std::to_string(lesson));
}

void LessonPathDriver::ReachLesson(int lesson) {
  auto& store = *host_.Object("AppData").GetComponent<ApplicationData>();
  // Lesson 0 has no lesson before it, so only its explanation is marked. The restart comes after
  // the store is changed, so the title is built from the new progress.
  for (int before = 0; before < lesson; ++before) store.SetTestFinished(before);
  store.SetExplainFinished(lesson);
  host_.Restart();
  host_.Step();
  OpenLesson(lesson);
}

std::string LessonPathDriver::PagesPath(int lesson) {
  const std::string japanese = LessonPath(lesson) + "/ExplainJ";
  return host_.IsShown(japanese) ? japanese : LessonPath(lesson) + "/ExplainE";
}

void LessonPathDriver::ReadExplanation(int lesson) {
  Press(LessonPath(lesson) + "/Menu/LessonButton");
  // The path is taken after the press because PagesPath looks at which language's window is shown;
  // with neither shown it would name ExplainE.
  const std::string pages = PagesPath(lesson);
  // A one-page explanation finishes on its first Next.
  for (int page = 0; page < 20 && host_.IsShown(pages); ++page) {
    Press(pages + (host_.IsShown(pages + "/FinButton") ? "/FinButton" : "/NextButton"));
  }
}

ProblemPanel& LessonPathDriver::CurrentProblem(const std::string& window) {
  // Ten is the longest series; a practice has five problems, so the search there ends at the
  // missing Problem5.
  for (int i = 0; i < kTestProblems; ++i) {
    const std::string path = window + "/Problem" + std::to_string(i);
    if (host_.scene().Find(path) == nullptr) break;
    if (host_.IsShown(path)) {
      if (auto* problem = host_.Object(path).GetComponent<ProblemPanel>()) return *problem;
    }
  }
  throw std::logic_error(window + " shows no problem");
}

void LessonPathDriver::Answer(const std::string& window, bool right) {
  const ProblemPanel& problem = CurrentProblem(window);
  int32_t answer = right ? problem.ExpectedAnswerValue : problem.ExpectedAnswerValue + 1;
  // A division's answer stands at its unit point.
  if (const coach::ProductPlan* plan = problem.ProductPlanOf()) {
    // With unitRod 2 an answer of 12 is set as 1200. The wrong answer is scaled too, 13 to 1300,
    // so it is wrong by value and not by place.
    for (int rod = 0; rod < plan->unitRod; ++rod) answer *= 10;
  }
  board_.SetValue(answer);
  host_.Tap(window + "/AnswerButton");
}

void LessonPathDriver::AnswerSeries(const std::string& window, int problems, int wrongAt) {
  // The default wrongAt of -1 equals no index, so every answer is right.
  for (int i = 0; i < problems; ++i) Answer(window, i != wrongAt);
  host_.Step(kRevealFrames);
}

void LessonPathDriver::PlayPractice(int lesson, int wrongAt) {
  const std::string window = PracticePath(lesson);
  host_.Tap(window + (host_.IsShown(window + "/StartButton") ? "/StartButton" : "/RetryNewButton"));
  AnswerSeries(window, kPracticeProblems, wrongAt);
}

void LessonPathDriver::PlayTest(int lesson, int wrongAt) {
  const std::string window = TestPath(lesson);
  host_.Tap(window + (host_.IsShown(window + "/StartButton") ? "/StartButton" : "/RetryNewButton"));
  AnswerSeries(window, kTestProblems, wrongAt);
}

void LessonPathDriver::CompleteLesson(int lesson) {
  ReadExplanation(lesson);
  Press(LessonPath(lesson) + "/Menu/PracticeButton");
  // PlayPractice picks the button for each series: Start while it is shown, otherwise RetryNew.
  for (int series = 0; series < 5; ++series) PlayPractice(lesson);
  Press(PracticePath(lesson) + "/FinishButton");
  Press(LessonPath(lesson) + "/Menu/TestButton");
  PlayTest(lesson);
  Press(TestPath(lesson) + "/FinishButton");
}

}  // namespace zorvella
