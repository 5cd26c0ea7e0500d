/*
 * Shows the stored ranking of one category as rows created on demand. Opening and switching both
 * end in RebuildRows, which reads the list, clears the old rows and copies the template once per
 * entry. _selectedID remembers what is on screen, so a tap on the same category costs nothing. The
 * window itself shows and hides at the frame step, while rows and banner change at once.
 */
#include "timeattack/TimeAttackRanking.h"

#include <stdexcept>
#include <string>

#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "services/Admob.h"
#include "timeattack/DigitSelectButton.h"
#include "timeattack/RankingContent.h"

namespace zorvella {
void TimeAttackRanking::Start() {
  Misc::SetObjectDisable(ThisWindow);
  setLocality();
  DigitSelectButton::ListenToAll(CategoryButton, [this](int id) { OnClickDigitSelect(id); });
}

void TimeAttackRanking::setLocality() {
  if (TextsAreJapanese(scene())) return;
  SetLabelText(TitleText, "Ranking");
  SetLabelText(Digit1ButtonText, "1Digit");
  SetLabelText(Digit2ButtonText, "2Digits");
  SetLabelText(Digit3ButtonText, "3Digits");
  SetButtonCaption(BackButton, "Exit");
}

void TimeAttackRanking::EnableWindow() {
  _selectedID = 0;
  change.RequestShow();
  DigitSelectButton::SelectCategory(CategoryButton, 0);
  // Called directly, since OnClickDigitSelect(0) would return early now that _selectedID is
  // already 0, and entries registered since the last opening would not appear.
  RebuildRows(0);
  RequireComponent<class Admob>(Admob, "Admob").ShowAd(kBannerUnit);
}

void TimeAttackRanking::OnClickDigitSelect(int id) {
  if (id == _selectedID) return;
  // Comes before the field is set: an id without a button throws and leaves the selection and rows
  // as they were.
  DigitSelectButton::SelectCategory(CategoryButton, id);
  _selectedID = id;
  RebuildRows(id);
}

void TimeAttackRanking::DisableWindow() {
  change.RequestHide();
  DestroyRows();
  RequireComponent<class Admob>(Admob, "Admob").DestoryAd();
}

void TimeAttackRanking::DestroyRows() {
  if (RankingContents == nullptr)
    throw std::invalid_argument("TimeAttackRanking: no RankingContents");
  // Walking forward by index works because Destroy is deferred: the child count does not shrink
  // during the loop. If rows left at once, every second one would be skipped.
  for (int i = 0; i < RankingContents->childCount(); ++i) {
    SceneObject& row = *RankingContents->child(i);
    // Out of the layout at once; the scene frees it at the end of the frame.
    row.SetActive(false);
    scene().Destroy(row);
  }
}

void TimeAttackRanking::RebuildRows(int category) {
  const auto list = RequireComponent<ApplicationData>(AppData, "AppData").GetRankingList(category);
  // Cleared before the template is loaded, so a failed load does not leave another category's rows
  // under the new check mark.
  DestroyRows();
  const Template* row = Resources::Load(RankingContent::kTemplateName);
  if (row == nullptr) return;  // logged by the loader; the board stays empty
  for (const ApplicationData::TimeAttackResult& entry : list) {
    SceneObject& copy = Instantiate(*row, *RankingContents);
    // Scale and position are set after the copy is under its parent, as both are relative to it.
    copy.transform().SetLocalScale(Vector3::one());
    copy.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    RankingContent* content = copy.GetComponent<RankingContent>();
    if (content == nullptr) {
      throw std::logic_error("the template RankingContent has no RankingContent on its root");
    }
    content->SetInfo(entry.rank, entry.time, entry.name);
  }
}

}  // namespace zorvella
