#pragma once

#include <string>
#include <vector>

#include "core/TimedFade.h"
#include "core/WindowLink.h"
#include "platform/Component.h"

namespace zorvella {

// The first screen: the lessons (each usable once open) on two pages, the seven of addition and
// subtraction and the multiplication and division lessons after them, the second reached once
// lesson 7 is passed, the settings, the time attack, the review (once lesson 2 is passed), the
// learner's progress and an exit. Shown at once when the application starts; fades over 0.3 s
// after that. A pending review request is consumed, stored, and handed to the review dialog
// instead of showing the title; the dialog brings the title back when it closes.
class TitleWindow : public Component, public WindowLink {
 public:
  SceneObject* ThisWindow = nullptr;
  SceneObject* AppData = nullptr;
  std::vector<SceneObject*> LessonButton;
  SceneObject* RateWindow = nullptr;
  SceneObject* TitleText = nullptr;
  SceneObject* SubTitleText = nullptr;
  SceneObject* SettingText = nullptr;
  SceneObject* TimeAttackText = nullptr;
  SceneObject* FinishAppText = nullptr;
  // Shown once lesson 2 is passed: the review needs two lessons' techniques to choose from.
  SceneObject* ReviewButton = nullptr;
  // Shown once lesson 2 is passed too: flashed sums need both directions of the beads.
  SceneObject* AnzanButton = nullptr;
  SceneObject* ProgressButton = nullptr;
  // Turns to the other page of lessons; shown once the first page's last lesson is passed.
  SceneObject* PageButton = nullptr;
  // Its caption on each page: to the second, and back to the first.
  std::string PageCaptions[2];
  std::string PageCaptionsE[2];
  int LessonsPerPage = 7;

  // Refreshes the lesson buttons, then hands over to the review dialog or fades in.
  void EnableWindow() override;
  // Fades in only: no refresh, no review check.
  void EnableWindowCb();
  void DisableWindow();
  void OnClickClose();
  void OnClickPageButton() { ShowPage(1 - page_); }
  int page() const { return page_; }

  const TimedFade& fade() const { return fade_; }

  void Start() override;
  void Update(float dt) override;

 private:
  void setLocality();
  void RefreshLessonButtons();
  // Opens the review dialog when a request is pending; returns whether it did.
  bool HandOverToReview();
  // Shows the lesson buttons of `page` (0 or 1) and hides the others.
  void ShowPage(int page);

  TimedFade fade_;
  int page_ = 0;
};

}  // namespace zorvella
