/*
 * Runs a hint bubble on one clock: ShowHint sets the time limits and resets the clock, and Update
 * picks the bubble's alpha from the time elapsed. Close ends it, either when the last limit has
 * passed or from a tap.
 */
#include "lessons/HintShow.h"

#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "platform/FadeGroup.h"
#include "platform/Scene.h"

namespace zorvella {

void HintShow::ShowHint(std::string_view text, float seconds) {
  isProcessing = true;
  FadeGroup& bubble = RequireComponent<FadeGroup>(HintImage, "HintImage");
  bubble.alpha = 0.0f;
  bubble.interactable = true;
  bubble.blocksInput = true;
  SetLabelText(HintText, text);
  // The limits are cumulative times since opening: for 2 seconds they are 0.3, 2.3 and 2.6.
  appearingTime = kFadeSeconds;
  showTime = seconds + kFadeSeconds;
  disappearTime = seconds + 2.0f * kFadeSeconds;
  deltaTime = 0.0f;
}

void HintShow::Update(float dt) {
  if (!isProcessing) return;
  scene().KeepStepping();  // the bubble closes on its own, after a still stretch
  deltaTime += dt;
  const float e = deltaTime;
  FadeGroup& bubble = RequireComponent<FadeGroup>(HintImage, "HintImage");
  if (e <= appearingTime) {
    bubble.alpha = e / appearingTime;
  } else if (e <= showTime) {
    bubble.alpha = 1.0f;
  } else if (e <= disappearTime) {
    // With limits 2.3 and 2.6, a clock at 2.45 gives an alpha of 0.5.
    bubble.alpha = (disappearTime - e) / (disappearTime - showTime);
  } else {
    Close();
  }
}

void HintShow::InitImage() { RequireComponent<FadeGroup>(HintImage, "HintImage").alpha = 0.0f; }

void HintShow::OnClick() {
  if (isProcessing) Close();
}

void HintShow::Close() {
  isProcessing = false;
  FadeGroup& bubble = RequireComponent<FadeGroup>(HintImage, "HintImage");
  bubble.alpha = 0.0f;
  bubble.interactable = false;
  bubble.blocksInput = false;
}

}  // namespace zorvella
