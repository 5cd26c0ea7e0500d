#include "lessons/TitleWindow.h"

#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "lessons/LessonProgressMark.h"
#include "platform/AppServices.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "services/RateDialogWindow.h"

namespace zorvella {

void TitleWindow::Start() {
  setLocality();
  // Where the application cannot end itself, an Exit App that does nothing is not offered.
  if (!services().app->CanQuit()) Misc::SetObjectDisable(FinishAppText);
  fade_.ShowAtOnce(ThisWindow);
  RefreshLessonButtons();
  // The title stays shown while the dialog fades in over it, and fades out meanwhile.
  if (HandOverToReview()) DisableWindow();
}

void TitleWindow::setLocality() {
  if (TextsAreJapanese(scene())) return;
  SetLabelText(TitleText, "Zorvella");
  SetLabelText(SubTitleText, "Introduction to \naddition and subtraction");
  SetButtonCaption(SettingText, "Settings");
  SetButtonCaption(TimeAttackText, "Time Attack");
  SetButtonCaption(FinishAppText, "Exit App");
  SetButtonCaption(ReviewButton, "Review");
  SetButtonCaption(ProgressButton, "Progress");
}

void TitleWindow::Update(float dt) { fade_.Step(ThisWindow, dt); }

void TitleWindow::EnableWindow() {
  RefreshLessonButtons();
  if (HandOverToReview()) return;
  fade_.FadeIn();
}

// Skipping the review check means that this path cannot open the dialog.
void TitleWindow::EnableWindowCb() { fade_.FadeIn(); }

void TitleWindow::DisableWindow() { fade_.FadeOut(ThisWindow); }

void TitleWindow::OnClickClose() { services().app->Quit(); }

void TitleWindow::RefreshLessonButtons() {
  ApplicationData& store = RequireComponent<ApplicationData>(AppData, "TitleWindow.AppData");
  bool nextFound = false;
  for (size_t i = 0; i < LessonButton.size(); ++i) {
    const int lesson = static_cast<int>(i);
    const bool open = store.GetLessonEnabled(lesson);
    SetButtonInteractable(LessonButton[i], open);
    auto* mark =
        LessonButton[i] != nullptr ? LessonButton[i]->GetComponent<LessonProgressMark>() : nullptr;
    if (mark == nullptr) continue;
    // The first open lesson whose test is still ahead is the one to do next.
    LessonProgress progress = LessonProgress::Locked;
    if (store.GetTestFinished(lesson)) {
      progress = LessonProgress::Passed;
    } else if (open) {
      progress = nextFound ? LessonProgress::Open : LessonProgress::Next;
      nextFound = true;
    }
    mark->Show(progress);
  }
  if (ReviewButton) ReviewButton->SetActive(store.GetTestFinished(1));
  if (AnzanButton) AnzanButton->SetActive(store.GetTestFinished(1));
  // The second page waits for the first page's last test; then the title opens on the page of
  // the lesson to do next.
  const bool secondPage = static_cast<int>(LessonButton.size()) > LessonsPerPage &&
                          store.GetTestFinished(LessonsPerPage - 1);
  if (PageButton) PageButton->SetActive(secondPage);
  ShowPage(secondPage ? 1 : 0);
}

void TitleWindow::ShowPage(int page) {
  page_ = page;
  for (size_t i = 0; i < LessonButton.size(); ++i) {
    if (LessonButton[i] != nullptr) {
      LessonButton[i]->SetActive(static_cast<int>(i) / LessonsPerPage == page);
    }
  }
  if (PageButton == nullptr) return;
  const size_t at = page == 0 ? 0 : 1;
  SetButtonCaption(PageButton, TextsAreJapanese(scene()) ? PageCaptions[at] : PageCaptionsE[at]);
}

bool TitleWindow::HandOverToReview() {
  ApplicationData& store = RequireComponent<ApplicationData>(AppData, "TitleWindow.AppData");
  if (!store.GetRateReqFlg()) return false;
  // The request is used up before the dialog opens, so the next EnableWindow shows the title
  // instead of asking again.
  store.ResetRateInfo();
  RequireComponent<RateDialogWindow>(RateWindow, "TitleWindow.RateWindow").EnableWindow();
  return true;
}

}  // namespace zorvella
