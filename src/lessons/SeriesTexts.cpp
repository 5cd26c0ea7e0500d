/*
 * Shows one of two title objects and hides the other. In Japanese it returns before touching a
 * caption, so such a call does not undo the English captions an earlier call has set.
 */
#include "lessons/SeriesTexts.h"

#include "core/Misc.h"
#include "core/SceneTexts.h"

namespace zorvella {

bool ApplySeriesTexts(const Scene& scene, SceneObject* titleText, SceneObject* titleTextE,
                      SceneObject* startButton, SceneObject* finishButton,
                      SceneObject* answerButton, SceneObject* retryNewButton) {
  if (TextsAreJapanese(scene)) {
    Misc::SetObjectDisable(titleTextE);
    Misc::SetObjectEnable(titleText);
    return true;
  }
  Misc::SetObjectDisable(titleText);
  Misc::SetObjectEnable(titleTextE);
  SetButtonCaption(startButton, "Start");
  SetButtonCaption(finishButton, "Exit");
  SetButtonCaption(answerButton, "Answer");
  SetButtonCaption(retryNewButton, "ReStart");
  return false;
}

}  // namespace zorvella
