/*
 * Adds hints, a bead coach and a retry button to the series window. A hint click takes Answer and
 * Hint away and starts the bubble, and Update gives both back once the bubble is done. The coach
 * follows the hinted problem until an answer or a reset stops it.
 */
#include "lessons/PracticeWindow.h"

#include <string>

#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "guidance/BeadCoach.h"
#include "lessons/HintShow.h"

namespace zorvella {

void PracticeWindow::CaptionOwnButtonsInEnglish() {
  SetButtonCaption(HintButton, "Hint");
  SetButtonCaption(RetryWrongButton, "Retry");
}

// Null both when no coach object is set and when it carries no BeadCoach; the callers then do
// nothing.
BeadCoach* PracticeWindow::CoachOf() const {
  return Coach != nullptr ? Coach->GetComponent<BeadCoach>() : nullptr;
}

void PracticeWindow::StopCoach() const {
  if (BeadCoach* coach = CoachOf()) coach->Stop();
}

void PracticeWindow::OnReset() {
  StopCoach();
  Misc::SetObjectDisable(RetryWrongButton);
  Misc::SetObjectDisable(HintButton);
}

void PracticeWindow::OnAnswered() { StopCoach(); }

void PracticeWindow::OnSeriesStep(ProblemSeries::Step step) {
  if (step == ProblemSeries::Step::SeriesStart) {
    Misc::SetObjectEnable(HintButton);
    Misc::SetObjectDisable(RetryWrongButton);
  } else if (step == ProblemSeries::Step::SeriesEnd) {
    Misc::SetObjectDisable(HintButton);
  }
}

void PracticeWindow::OnClickHintButton() {
  // Not for a problem just answered: its bubble would stand over the next one.
  if (!series_.AwaitsAnswer()) return;
  const std::string hint = series_.Hint();
  RequireComponent<HintShow>(HintImage, "HintImage").ShowHint(hint, kHintSeconds);
  isHintShowing = true;
  Misc::SetObjectDisable(AnswerButton);
  Misc::SetObjectDisable(HintButton);
  // The bubble says what the row takes; the coach shows it on the beads, move by move.
  if (BeadCoach* coach = CoachOf()) coach->Follow(series_.Current());
}

void PracticeWindow::Update(float dt) {
  SeriesWindow::Update(dt);
  const HintShow& bubble = RequireComponent<HintShow>(HintImage, "HintImage");
  // The flag limits this to the step that finds the bubble finished. Without it the buttons would
  // be enabled again in every frame, even after the series' end has disabled Hint.
  if (isHintShowing && !bubble.IsProcessing()) {
    isHintShowing = false;
    Misc::SetObjectEnable(AnswerButton);
    Misc::SetObjectEnable(HintButton);
  }
}

}  // namespace zorvella
