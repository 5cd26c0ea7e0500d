#pragma once

#include <string_view>

#include "platform/Component.h"

namespace zorvella {

// The hint bubble: it fades in, stays, fades out and closes; a tap on it closes it at once.
// Times count from ShowHint:
//
//   elapsed e                      bubble alpha                  takes touches
//   0 < e <= 0.3                   e / 0.3                       yes
//   0.3 < e <= T + 0.3             1                             yes
//   T + 0.3 < e <= T + 0.6         falls linearly to 0           yes
//   e > T + 0.6, or tapped         0, closed                     no
//
// The scene puts a touch target on the bubble and binds its tap to OnClick.
class HintShow : public Component {
 public:
  SceneObject* HintText = nullptr;   // set in the scene: the label of the hint
  SceneObject* HintImage = nullptr;  // set in the scene: the bubble, whose FadeGroup fades

  float appearingTime = 0.3f;
  float showTime = 0.0f;
  float disappearTime = 0.3f;
  float deltaTime = 0.0f;

  static constexpr float kFadeSeconds = 0.3f;

  void Update(float dt) override;

  // Opens the bubble with `text`, fully visible for `seconds` after its fade-in.
  void ShowHint(std::string_view text, float seconds);
  bool IsProcessing() const { return isProcessing; }
  // Bubble alpha to 0.
  void InitImage();
  // The tap on the bubble: closes it at once while it is up; does nothing when it is closed.
  void OnClick();

 private:
  void Close();

  bool isProcessing = false;
};

}  // namespace zorvella
