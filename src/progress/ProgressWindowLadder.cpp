/*
 * Fills the progress window's mental-arithmetic page from the learner's ladder record and practice
 * book; ladder_progress words each cell and the note, and the results go into the scene's labels.
 */
#include "core/AnzanRecord.h"
#include "core/SceneTexts.h"
#include "progress/LadderProgress.h"
#include "progress/LearnerProgress.h"
#include "progress/ProgressWindow.h"

// The progress screen's page of mental arithmetic.

namespace zorvella {

// ShowLadder uses one index for both the label arrays and the ladder's levels, so the two sizes
// have to agree.
static_assert(ProgressWindow::kLadderLevels == AnzanRecord::kLevels, "a cell for every level");

void ProgressWindow::ShowLadder(bool japanese) {
  LearnerProgress& learner = Learner();
  const AnzanRecord& ladder = learner.Ladder();
  for (int level = 0; level < kLadderLevels; ++level) {
    SetLabelText(LadderNames[level], ladder_progress::CellName(ladder, level, japanese));
    SetLabelText(LadderRecords[level], ladder_progress::CellRecord(ladder.levels[level], japanese));
  }
  SetLabelText(LadderNote, ladder_progress::Note(
                               ladder_progress::MentalTotalsOf(learner.Book().record()), japanese));
}

}  // namespace zorvella
