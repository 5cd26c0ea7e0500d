/*
 * Hides the menu window at start and, when the texts are not Japanese, replaces the captions of
 * its four buttons with English ones.
 */
#include "timeattack/TimeAttackMenu.h"

#include "core/Misc.h"
#include "core/SceneTexts.h"

namespace zorvella {

void TimeAttackMenu::Start() {
  Misc::SetObjectDisable(ThisWindow);
  setLocality();
}

void TimeAttackMenu::setLocality() {
  if (TextsAreJapanese(scene())) return;
  SetButtonCaption(RuleButton, "Rules");
  SetButtonCaption(RankingButton, "Ranking");
  SetButtonCaption(StartButton, "Start");
  SetButtonCaption(BackButton, "Exit");
}

}  // namespace zorvella
