#pragma once

#include "core/TimedFade.h"
#include "platform/Component.h"

namespace zorvella {

// The dialog that asks for a store review, shown once after the third lesson's test is first
// passed. The rate button records that the user agreed and starts the store's review; the back
// button closes the dialog. Either way the title window comes back as the dialog fades out.
//
//   state        entered by                                  left by
//   hidden       first activation; end of a fade-out         EnableWindow
//   shown        EnableWindow (fades in over 0.3 s)          rate button (once viewed), back
//   fading out   DisableWindow                               end of the fade
class RateDialogWindow : public Component {
 public:
  SceneObject* ThisWindow = nullptr;
  // The title's root, carrying a component that implements WindowLink.
  SceneObject* TitleWindow = nullptr;
  // Carries the RateManager.
  SceneObject* RateManager = nullptr;
  // Carries the ApplicationData.
  SceneObject* AppData = nullptr;
  // Labels with FadeGroups: one of each pair shows, by language.
  SceneObject* TitleText = nullptr;
  SceneObject* TitleTextE = nullptr;
  SceneObject* DialogText = nullptr;
  SceneObject* DialogTextE = nullptr;
  SceneObject* RateButton = nullptr;  // a LabelButton
  SceneObject* BackButton = nullptr;

  // Language, then hidden.
  void Start() override;
  void Update(float dt) override;

  void EnableWindow();
  void OnClickRateStart();
  void OnClickBack();

  const TimedFade& fade() const { return fade_; }

 private:
  void setLocality();
  // Brings the title back and fades the dialog out; the viewed callback of the review.
  void DisableWindow();

  TimedFade fade_;
};

}  // namespace zorvella
