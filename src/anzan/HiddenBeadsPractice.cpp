/*
 * Ties a practice series to a fading board. An answer moves the fade, yet the covers take the new
 * sight only when the series steps to the next problem. A hint overrides the fade for the current
 * problem, and the flag it sets later tells the fade how to take the answer.
 */
#include "anzan/HiddenBeadsPractice.h"

#include "abacus/Soroban.h"
#include "anzan/AnzanTexts.h"
#include "anzan/BoardVeil.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "progress/LearnerProgress.h"

namespace zorvella {

const BoardVeil& HiddenBeadsPractice::VeilOf() const {
  return RequireComponent<BoardVeil>(Veil, "Veil");
}

void HiddenBeadsPractice::Show(coach::BoardSight sight, bool asking) {
  // Outside a problem `sight` is ignored: the veil and the progress both get Full and the read-out
  // is uncovered.
  VeilOf().Cover(asking ? sight : coach::BoardSight::Full, asking);
  if (series_.progress != nullptr) {
    series_.progress->BoardSeen(asking ? sight : coach::BoardSight::Full);
  }
  SetLabelText(SightText, asking ? anzan_text::SightLine(sight, TextsAreJapanese(scene())) : "");
}

void HiddenBeadsPractice::OnReset() {
  PracticeWindow::OnReset();
  fade_.Reset();
  hintThisProblem_ = false;
  Show(coach::BoardSight::Full, false);
  SetLabelText(BoardSaidText, "");
}

void HiddenBeadsPractice::OnAnswered() {
  PracticeWindow::OnAnswered();
  const int32_t value = RequireComponent<zorvella::Soroban>(Soroban, "Soroban").GetValue();
  SetLabelText(BoardSaidText, anzan_text::BoardSaidLine(value, TextsAreJapanese(scene())));
  // The hint flag still speaks of the problem just answered; the next step clears it, so it is
  // read here.
  fade_.Answered(series_.Current().GetResult(), hintThisProblem_);
}

void HiddenBeadsPractice::OnSeriesStep(ProblemSeries::Step step) {
  PracticeWindow::OnSeriesStep(step);
  switch (step) {
    case ProblemSeries::Step::SeriesStart:
      // A new series clears the told number, while a next problem leaves the last answer's number
      // up.
      SetLabelText(BoardSaidText, "");
      [[fallthrough]];
    case ProblemSeries::Step::NextProblem:
      hintThisProblem_ = false;
      Show(fade_.sight(), true);
      break;
    case ProblemSeries::Step::SeriesEnd:
      Show(coach::BoardSight::Full, false);
      SetLabelText(BoardSaidText, "");
      break;
    case ProblemSeries::Step::None:
      break;
  }
}

void HiddenBeadsPractice::Update(float dt) {
  PracticeWindow::Update(dt);
  // A hint lights the beads: the whole board comes back for the rest of the problem.
  if (hintShowing() && !hintThisProblem_) {
    // Set so that Show runs once per hinted problem rather than on every frame.
    hintThisProblem_ = true;
    Show(coach::BoardSight::Full, true);
  }
}

std::string HiddenBeadsPractice::ResultAddendum() const {
  return anzan_text::FurthestLine(fade_.furthest(), TextsAreJapanese(scene()));
}

}  // namespace zorvella
