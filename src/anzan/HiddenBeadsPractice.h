#pragma once

#include <string>

#include "coach/BoardFade.h"
#include "lessons/LessonTable.h"
#include "lessons/PracticeWindow.h"
#include "review/ReviewProblem.h"

namespace zorvella {

class BoardVeil;

// Hidden beads (見えないそろばん): the review's problems, five a series, on a board that fades
// from sight as the learner succeeds (coach::BoardFade) while its beads still move and count.
// The board's read-out stays covered while a problem is asked and is told after Answer; a hint
// or a wrong answer brings the whole board back. Answers on a board faded or gone count as
// mental arithmetic in the learner's progress. It counts toward no lesson.
//
//   state          board                      read-out
//   opening panel  whole                      shown
//   asking         as the fade stands         covered; after Answer the number set is told
//   hint           whole for that problem     covered
//   results        whole                      shown
class HiddenBeadsPractice final : public PracticeWindow {
 public:
  // Its banners are the review's.
  static constexpr LessonEntry kEntry = {1, 1, 1, true, std::nullopt};

  // Set in the scene.
  SceneObject* Veil = nullptr;           // carries the BoardVeil
  SceneObject* SightText = nullptr;      // how much of the board shows now
  SceneObject* BoardSaidText = nullptr;  // the number the board held at the last Answer

  HiddenBeadsPractice() : PracticeWindow(kEntry, &FindProblem<ReviewProblem>) {}

  void Update(float dt) override;

  const coach::BoardFade& fade() const { return fade_; }

 protected:
  void OnReset() override;
  void OnAnswered() override;
  void OnSeriesStep(ProblemSeries::Step step) override;
  std::string ResultAddendum() const override;

 private:
  const BoardVeil& VeilOf() const;
  // Covers the board as `sight` asks while a problem is on screen, and tells the progress.
  void Show(coach::BoardSight sight, bool asking);

  coach::BoardFade fade_;
  bool hintThisProblem_ = false;
};

}  // namespace zorvella
