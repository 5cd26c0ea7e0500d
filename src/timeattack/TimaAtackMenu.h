#pragma once

#include <cstdint>
#include <vector>

#include "core/DeferredSwitch.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvella {

// A menu window with a lesson's progress marks (explanation read, perfect practice series,
// test passed) that gates its practice and test buttons. Nothing else refers to it; it sets no
// texts and keeps the state the scene gives it until asked to switch.
class TimaAtackMenu : public Component {
 public:
  SceneObject* ThisWindow = nullptr;
  SceneObject* PracticeButton = nullptr;
  SceneObject* TestButton = nullptr;
  SceneObject* AppData = nullptr;
  SceneObject* ExplainCheckImage = nullptr;
  std::vector<SceneObject*> PracticeCount;  // images, one per perfect series to count
  SceneObject* TestCheckImage = nullptr;
  DeferredSwitch change;
  // A yellow for what is done, a grey for what is not, as the lesson menu marks progress.
  Color markOnColor{1.0f, 0.9215686f, 0.0156863f, 1.0f};
  Color markOffColor{0.5f, 0.5f, 0.5f, 1.0f};

  void SetLessonIndex(int index) { _lessonID = index; }
  void EnableWindow();
  void DisableWindow() { change.RequestHide(); }

  void Update(float) override { change.Step(ThisWindow); }

 private:
  int32_t _lessonID = 0;
  int32_t _practiceCount = 0;
};

}  // namespace zorvella
