#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace zorvella {

// A lesson's menu: its progress (explanation read, perfect practice series, test passed) and
// the buttons that open the explanation, the practice and the test. Shown and hidden at once.
// The practice opens once the explanation is read; the test once five perfect practice series
// are counted; neither depends on the other. A mark not yet earned is drawn as an empty ring,
// never as a grey tick a child would read as done, and the button of the next step is named to
// the scene, which makes it stand out as the title does the next lesson:
//
//   explanation read   perfect series   test passed   next step
//   no                 any              any           LessonButton
//   yes                fewer than 5     any           PracticeButton
//   yes                5                no            TestButton
//   yes                5                yes           none (null)
class LessonMenu : public Component {
 public:
  // Progress marks: lit, and not yet.
  static constexpr Color kMarkOn{1.0f, 0.9215686f, 0.0156863f, 1.0f};
  static constexpr Color kMarkOff{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr int kPracticeSeriesForTest = 5;

  SceneObject* ThisWindow = nullptr;
  SceneObject* LessonButton = nullptr;
  SceneObject* PracticeButton = nullptr;
  SceneObject* TestButton = nullptr;
  SceneObject* BackButton = nullptr;
  SceneObject* AppData = nullptr;
  SceneObject* ExplainCheckImage = nullptr;
  std::vector<SceneObject*> PracticeCount;
  SceneObject* TestCheckImage = nullptr;
  // Told the next step's button (or null) at every refresh.
  Event<SceneObject*> onNextStep;

  void SetLessonIndex(int index) { _lessonID = index; }
  int lessonIndex() const { return _lessonID; }
  // Refreshes the progress, then shows the menu.
  void EnableWindow();
  void DisableWindow();

  void Start() override;

 private:
  void setLocality();
  void RefreshProgress();

  int _lessonID = 0;
  int _practiceCount = 0;
};

}  // namespace zorvella
