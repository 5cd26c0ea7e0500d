#pragma once

#include <cstdint>
#include <vector>

#include "core/DeferredSwitch.h"
#include "platform/Component.h"

namespace zorvella {

// The ranking board: the stored entries of one category, one row each, copied from the template
// "RankingContent" under RankingContents. Opening it shows category 0 and a banner; switching
// categories rebuilds the rows; closing it destroys them and removes the banner.
class TimeAttackRanking : public Component {
 public:
  // The banner shown while the board is open.
  static constexpr int kBannerUnit = 7;

  SceneObject* ThisWindow = nullptr;
  DeferredSwitch change;
  std::vector<SceneObject*> CategoryButton;  // element i carries the DigitSelectButton of i
  SceneObject* RankingContents = nullptr;    // stacks the rows in the order they are added
  SceneObject* Soroban = nullptr;
  SceneObject* Admob = nullptr;
  SceneObject* AppData = nullptr;
  SceneObject* TitleText = nullptr;
  SceneObject* Digit1ButtonText = nullptr;
  SceneObject* Digit2ButtonText = nullptr;
  SceneObject* Digit3ButtonText = nullptr;
  SceneObject* BackButton = nullptr;

  void EnableWindow();
  void DisableWindow();
  void OnClickDigitSelect(int id);
  void OnClickBackButton() { DisableWindow(); }

  int32_t SelectedId() const { return _selectedID; }

  void Start() override;
  void Update(float) override { change.Step(ThisWindow); }

 private:
  void setLocality();
  void RebuildRows(int category);
  void DestroyRows();

  int32_t _selectedID = 0;
};

}  // namespace zorvella
