/*
 * Flips explanation pages in two stages: a click handler adjusts the buttons at once and notes the
 * direction, and the next Update swaps the page objects. Reset restores the first page and its
 * buttons.
 */
#include "lessons/LessonPages.h"

#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "lessons/LessonMenu.h"
#include "platform/AppServices.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace zorvella {

void LessonPages::Start() {
  Reset();
  Misc::SetObjectDisable(ThisWindow);
}

void LessonPages::Reset() {
  nowPage = 0;
  // Drops a step still waiting for Update, which would otherwise move the pages off the first one.
  isPageChanging = false;
  SetButtonInteractable(NextButton, true);
  SetButtonInteractable(BackButton, false);
  for (SceneObject* page : Pages) Misc::SetObjectDisable(page);
  if (!Pages.empty()) Misc::SetObjectEnable(Pages[0]);
  Misc::SetObjectEnable(NextButton);
  Misc::SetObjectDisable(FinButton);
}

void LessonPages::EnableWindow() {
  Reset();
  switch_.RequestShow();
}

void LessonPages::DisableWindow() {
  Reset();
  switch_.RequestHide();
}

void LessonPages::OnClickNextButton() {
  const int pages = static_cast<int>(Pages.size());
  // This step leads to the last page: with 3 pages, it holds on page 1.
  if (nowPage + 2 == pages) {
    Misc::SetObjectEnable(FinButton);
    Misc::SetObjectDisable(NextButton);
  }
  if (nowPage + 1 >= pages) {
    // Stored before the menu is enabled, because the menu reads the progress as it opens.
    RequireComponent<ApplicationData>(AppData, "LessonPages.AppData").SetExplainFinished(_lessonID);
    Reset();
    switch_.RequestHide();
    RequireComponent<LessonMenu>(MenueWindow, "LessonPages.MenueWindow").EnableWindow();
    return;
  }
  SetButtonInteractable(BackButton, true);
  isPageChanging = true;
  toNextPage = true;
}

void LessonPages::OnClickBackButton() {
  // The first page has nowhere to go back to; the Back button is unusable there anyway.
  if (nowPage == 0) return;
  if (nowPage + 1 == static_cast<int>(Pages.size())) {
    Misc::SetObjectEnable(NextButton);
    Misc::SetObjectDisable(FinButton);
  }
  if (nowPage == 1) SetButtonInteractable(BackButton, false);
  isPageChanging = true;
  toNextPage = false;
}

void LessonPages::OnClickToWebButton() {
  // Comes before the address is made, so the explanation counts as read even if that fails.
  RequireComponent<ApplicationData>(AppData, "LessonPages.AppData").SetExplainFinished(_lessonID);
  const std::string address = WebPageAddress ? WebPageAddress() : URL;
  if (address.empty()) {
    services().log->Warning(gameObject().Path() + ": the lesson's web page could not be made");
    return;
  }
  services().app->OpenURL(address);
}

void LessonPages::Update(float) {
  // Runs ahead of the early return, so showing and hiding work without a page step.
  switch_.Step(ThisWindow);
  if (!isPageChanging) return;
  isPageChanging = false;
  const int next = nowPage + (toNextPage ? 1 : -1);
  if (next < 0 || next >= static_cast<int>(Pages.size())) return;
  Misc::SetObjectDisable(Pages[static_cast<size_t>(nowPage)]);
  nowPage = next;
  Misc::SetObjectEnable(Pages[static_cast<size_t>(nowPage)]);
}

}  // namespace zorvella
