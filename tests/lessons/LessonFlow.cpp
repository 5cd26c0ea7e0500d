/*
 * Drives the lesson scene as a learner would, by taps, dragged beads and frame steps on a headless
 * host. The accessors look objects up by their scene path and return the live components, while
 * the actions change the scene through the same host. A series normally runs Open, StartSeries,
 * then AnswerSeries, which reads the current problem anew before each tap on Answer.
 */
#include "LessonFlow.h"

#include "core/Misc.h"
#include "platform/Button.h"
#include "platform/FadeGroup.h"
#include "platform/Random.h"

namespace zorvella {
namespace {

HeadlessHost::Options OptionsFor(SystemLanguage language, RuntimePlatform platform) {
  HeadlessHost::Options options;
  options.language = language;
  options.platform = platform;
  return options;
}

}  // namespace

// The host builds the scene before the seed is set, so whatever is drawn from Random afterwards
// starts from the same state in every run. The step then runs one frame before the test body
// begins.
LessonFlow::LessonFlow(SystemLanguage language, RuntimePlatform platform)
    : host_(LessonScene::Build, OptionsFor(language, platform)) {
  Random::InitState(11);
  host_.Step();
}

PracticeWindow& LessonFlow::Practice(int lesson) { return Practice(LessonScene::Practice(lesson)); }

// Takes a path, so it also reaches "PracticeSame", which has no lesson number. The component is
// dereferenced unchecked: the path must name a practice window.
PracticeWindow& LessonFlow::Practice(const std::string& window) {
  return *host_.Object(window).GetComponent<PracticeWindow>();
}

TestWindow& LessonFlow::Test(int lesson) {
  return *host_.Object(LessonScene::Test(lesson)).GetComponent<TestWindow>();
}

PracticeResult& LessonFlow::PracticeResultOf(int lesson) {
  return *host_.Object(LessonScene::Practice(lesson) + "/Result").GetComponent<PracticeResult>();
}

TestResult& LessonFlow::TestResultOf(int lesson) {
  return *host_.Object(LessonScene::Test(lesson) + "/Result").GetComponent<TestResult>();
}

ApplicationData& LessonFlow::Data() {
  return *host_.Object("AppData").GetComponent<ApplicationData>();
}

// Serves both kinds of window: whichever component the object carries is the one enabled.
void LessonFlow::Open(const std::string& window) {
  SceneObject& object = host_.Object(window);
  if (auto* practice = object.GetComponent<PracticeWindow>()) practice->EnableWindow();
  if (auto* test = object.GetComponent<TestWindow>()) test->EnableWindow();
  host_.Step();
}

void LessonFlow::Close(const std::string& window) {
  SceneObject& object = host_.Object(window);
  if (auto* practice = object.GetComponent<PracticeWindow>()) practice->DisableWindow();
  if (auto* test = object.GetComponent<TestWindow>()) test->DisableWindow();
  host_.Step();
}

void LessonFlow::StartSeries(const std::string& window) {
  host_.Tap(window + "/Start");
  // ASSERT_TRUE leaves only this function. The calling test runs on after a failure unless it
  // checks for one.
  ASSERT_TRUE(host_.IsShown(window + "/Answer"));
}

void LessonFlow::Answer(const std::string& window, const ProblemSeries& series, bool right) {
  // Read before the tap, since the tap may move the series on to another problem. A wrong answer
  // is one more than the right one, so the board needs room for that value too.
  const int32_t expected = series.Current().ExpectedAnswerValue;
  board_.SetValue(right ? expected : expected + 1);
  host_.Tap(window + "/Answer");
}

void LessonFlow::AnswerSeries(const std::string& window, const ProblemSeries& series,
                              const std::vector<bool>& rights) {
  // The count is fixed before the first answer. `rights` is used in rotation, so {true, false}
  // over three problems gives right, wrong, right; it must not be empty, as its size is the
  // divisor.
  const size_t count = series.ExecuteProblems.size();
  for (size_t i = 0; i < count; ++i) Answer(window, series, rights[i % rights.size()]);
}

void LessonFlow::LiftTogether(Vector2 first, Vector2 second) {
  host_.TouchDown(0, first);
  host_.TouchDown(1, second);
  // Without this step the presses and the lifts would reach the host in the same frame.
  host_.Step();
  host_.TouchUp(0, first);
  host_.TouchUp(1, second);
  host_.Step();
}

void LessonFlow::ShowResult(const std::string& window) {
  // The result window is a child of `window`, so enabling it alone would leave it under a hidden
  // parent.
  Misc::SetObjectEnable(&host_.Object(window));
  Misc::SetObjectEnable(&host_.Object(window + "/Result"));
}

void LessonFlow::FinishReveal(const std::string& window) {
  ShowResult(window);
  // Stops at the first frame with a note, or after 600 frames without failing, so the caller has
  // to check the note itself. If one is already written, no frame is stepped.
  for (int frame = 0; frame < 600 && host_.Text(window + "/Result/Notice").empty(); ++frame) {
    host_.Step();
  }
}

std::vector<std::string> LessonFlow::SeriesTexts(const ProblemSeries& series) {
  std::vector<std::string> texts;
  for (SceneObject* panel : series.ExecuteProblems) {
    texts.push_back(host_.Text(panel->Path() + "/ProblemText"));
  }
  return texts;
}

bool LessonFlow::Interactable(const std::string& button) {
  return host_.Object(button).GetComponent<Button>()->interactable;
}

int LessonFlow::WarningCount() { return host_.memoryLog().CountAtLeast(LogLevel::Warning); }

std::vector<std::string> LessonFlow::HeldUnits(FakeAdService::Kind kind) {
  std::vector<std::string> units;
  for (const FakeAdService::Advert* advert : host_.ads().Held(kind))
    units.push_back(advert->unitId);
  return units;
}

std::string LanguageName(const ::testing::TestParamInfo<SystemLanguage>& info) {
  // Every language but Japanese is named "English". A suite with two such languages would get
  // duplicate names, which GoogleTest rejects.
  return info.param == SystemLanguage::Japanese ? "Japanese" : "English";
}

}  // namespace zorvella
