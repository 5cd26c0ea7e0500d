#pragma once

#include <array>

#include "core/AnzanRecord.h"
#include "core/DeferredSwitch.h"
#include "platform/ChoiceLook.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvella {

class ApplicationData;

// The flash-anzan ladder: every level from 10級 to 10段, each open once the one below is passed
// and marked when passed, the chosen level's numbers, time and record, and its test and
// practice (at the practice's pace, which a tap steps through the slower ones), and its numbers
// read aloud with captions or without. Opens on the
// level to do next. Shown and hidden by the deferred switch.
class AnzanLadderWindow : public Component {
 public:
  static constexpr int kLevels = AnzanRecord::kLevels;
  // The practice's paces in the order a tap steps through them, in percent of the level's time.
  static constexpr std::array<int32_t, 4> kPaces = {100, 150, 200, 300};

  // Set in the scene.
  SceneObject* ThisWindow = nullptr;
  SceneObject* AppData = nullptr;
  SceneObject* Flash = nullptr;  // carries AnzanFlashWindow
  SceneObject* TitleText = nullptr;
  std::array<SceneObject*, kLevels> LevelButtons{};
  std::array<SceneObject*, kLevels> PassedMarks{};  // with a FadeGroup: shown once passed
  SceneObject* DetailText = nullptr;
  SceneObject* RecordText = nullptr;
  SceneObject* TestButton = nullptr;
  SceneObject* PracticeButton = nullptr;
  SceneObject* PaceButton = nullptr;
  SceneObject* ReadButton = nullptr;
  SceneObject* CaptionsButton = nullptr;
  SceneObject* BackButton = nullptr;
  ChoiceLook LevelLook;  // the chosen level's button and the others'

  void Start() override;
  void Update(float dt) override;

  void EnableWindow();
  void DisableWindow();
  // Chooses an open level; a closed one changes nothing.
  void OnClickLevel(int level);
  void OnClickTest();
  void OnClickPractice();
  void OnClickPace();
  // A reading aloud of the chosen level, at the practice's pace.
  void OnClickRead();
  // Turns the reading's captions on or off, kept in the learner's ladder record.
  void OnClickCaptions();

  int chosen() const { return chosen_; }

 private:
  ApplicationData& Store() const;
  void Refresh();

  DeferredSwitch switch_;
  int chosen_ = 0;
};

}  // namespace zorvella
