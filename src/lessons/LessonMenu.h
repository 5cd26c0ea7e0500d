#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvella {

// A lesson's menu: its progress (explanation read, perfect practice series, test passed) and
// the buttons that open the explanation, the practice and the test. Shown and hidden at once.
// The practice opens once the explanation is read; the test once five perfect practice series
// are counted; neither depends on the other.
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
