#pragma once

#include <string>

#include "problems/ProblemPanel.h"

namespace zorvella {

class Scene;
class SceneObject;

// A small scene of practices and tests for the lesson tests: the data store, the language
// choice, the board, an advert component with eight banner units and one interstitial, and
// for every lesson N (1 to 14) a practice "PracticeN" and a test "TestN", each with a few panels of the
// lesson's real problem class, its buttons (bound as the application binds them), its result
// window with slots, and for the practice a hint bubble. "PracticeSame" is a practice whose
// panels always draw the same problem.
//
// Paths: "PracticeN/Start", "/Answer", "/Hint", "/RetryWrong", "/RetryNew", "/Finish",
// "/TitlePanel", "/TitleText", "/TitleTextE", "/Problem<i>", "/Bubble" (its "Text" and its
// touch target "Tap"), "/Result" (its "Notice", "Title", "Caption<i>" and "Slot<i>" with
// "Maru", "MaruE" and "Batsu"). The test's are the same, without hint and retry.
struct LessonScene {
  static constexpr int kPracticePanels = 3;
  static constexpr int kTestPanels = 4;
  static constexpr int kSlots = 5;

  static void Build(Scene& scene);

  static std::string Practice(int lesson) { return "Practice" + std::to_string(lesson); }
  static std::string Test(int lesson) { return "Test" + std::to_string(lesson); }
};

// A problem class that can make only one problem.
class SameTextProblem : public ProblemPanel {
 public:
  std::string Create() override;
  std::string GetHint() override { return "7"; }
};

}  // namespace zorvella
