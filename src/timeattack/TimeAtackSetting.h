#pragma once

#include <cstdint>
#include <vector>

#include "core/DeferredSwitch.h"
#include "platform/Component.h"

namespace zorvella {

// The digit-selection window: three category buttons with check icons, the best time of the
// selected category and Start, which begins a run of it. Every opening starts on category 0.
class TimeAtackSetting : public Component {
 public:
  SceneObject* ThisWindow = nullptr;
  SceneObject* MenuWindow = nullptr;
  SceneObject* TimeAttackWindow = nullptr;  // the run window, carrying TimeAtack
  SceneObject* StartButton = nullptr;
  SceneObject* BackButton = nullptr;
  SceneObject* BestTimeText = nullptr;
  SceneObject* TimaAttackWindow = nullptr;
  std::vector<SceneObject*> CategoryButton;  // element i carries the DigitSelectButton of i
  SceneObject* Soroban = nullptr;
  SceneObject* Admob = nullptr;
  SceneObject* AppData = nullptr;
  SceneObject* TitleText = nullptr;
  SceneObject* Digit1ButtonText = nullptr;
  SceneObject* Digit2ButtonText = nullptr;
  SceneObject* Digit3ButtonText = nullptr;
  SceneObject* NoteText = nullptr;
  SceneObject* BestTimeTitleText = nullptr;
  DeferredSwitch change;

  // Shown when a category has no stored time.
  static constexpr const char* kNoTime = "--:--:--";

  void EnableWindow();
  void DisableWindow() { change.RequestHide(); }
  void OnClickDigitSelect(int id);
  void OnClickStartButton();
  void OnClickBackButton() { change.RequestHide(); }

  int32_t SelectedDigitnum() const { return selectedDigitnum; }

  void Start() override;
  void Update(float) override { change.Step(ThisWindow); }

 private:
  void setLocality();
  void ShowBestTime();

  int32_t selectedDigitnum = 0;
};

}  // namespace zorvella
