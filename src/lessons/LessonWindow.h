#pragma once

#include "core/TimedFade.h"
#include "platform/Component.h"

namespace zorvella {

// One lesson's window, holding its menu and its explanation pages. It fades in and out over
// 0.3 s; showing it refreshes and shows the menu at once. The explanation in use is the one set
// in the scene, else the Japanese or English pages by the language.
class LessonWindow : public Component {
 public:
  SceneObject* ThisWindow = nullptr;
  SceneObject* MenuWindow = nullptr;
  SceneObject* ExplainWindow = nullptr;
  SceneObject* ExplainWindowE = nullptr;
  SceneObject* ExplainWindowJ = nullptr;
  int LessonIDIndex = 0;

  void EnableWindow();
  void DisableWindow();
  void OnClickExplainButton();

  const TimedFade& fade() const { return fade_; }

  // Hands the lesson index to the menu and the pages before any window first becomes active.
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  TimedFade fade_;
};

}  // namespace zorvella
