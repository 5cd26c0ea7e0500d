#include "services/RateDialogWindow.h"

#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "core/WindowLink.h"
#include "services/RateManager.h"

namespace zorvella {

void RateDialogWindow::Start() {
  setLocality();
  fade_.HideAtOnce(ThisWindow);
}

void RateDialogWindow::Update(float dt) { fade_.Step(ThisWindow, dt); }

void RateDialogWindow::setLocality() {
  const bool japanese = TextsAreJapanese(scene());
  const auto show = japanese ? Misc::SetObjectEnable : Misc::SetObjectDisable;
  const auto hide = japanese ? Misc::SetObjectDisable : Misc::SetObjectEnable;
  show(TitleText);
  show(DialogText);
  hide(TitleTextE);
  hide(DialogTextE);
  if (!japanese) SetButtonCaption(RateButton, "Close");
}

void RateDialogWindow::EnableWindow() { fade_.FadeIn(); }

void RateDialogWindow::OnClickRateStart() {
  // Recorded before the store is asked, whatever the review's outcome.
  RequireComponent<ApplicationData>(AppData, "RateDialogWindow.AppData").SetRated();
  auto& manager =
      RequireComponent<zorvella::RateManager>(RateManager, "RateDialogWindow.RateManager");
  manager.AddViewedCb([this] { DisableWindow(); });
  manager.StartRate();
}

void RateDialogWindow::OnClickBack() { DisableWindow(); }

void RateDialogWindow::DisableWindow() {
  // A review that ends after the back button has closed the dialog must not fade it, or bring
  // the title, back a second time: the user may have moved on to a lesson by then.
  if (!fade_.isWindowEnabled) return;
  RequireComponent<WindowLink>(TitleWindow, "RateDialogWindow.TitleWindow").EnableWindow();
  fade_.FadeOut(ThisWindow);
}

}  // namespace zorvella
