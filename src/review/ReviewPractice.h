#pragma once

#include <string>

#include "coach/Technique.h"
#include "lessons/LessonTable.h"
#include "lessons/PracticeWindow.h"
#include "review/ReviewProblem.h"

namespace zorvella {

// The review: a practice of five problems aimed at the techniques the learner knows least,
// with the practice's panels, hints, marks and retry. It counts toward no lesson; its result
// note says which techniques it trained, or, once every lesson technique is known, suggests
// flash anzan.
class ReviewPractice final : public PracticeWindow {
 public:
  // Its banners are the second lesson's, the first lesson it needs passed.
  static constexpr LessonEntry kEntry = {1, 1, 1, true, std::nullopt};

  ReviewPractice() : PracticeWindow(kEntry, &FindProblem<ReviewProblem>) {}

 protected:
  std::string ResultAddendum() const override;
};

// "ふくしゅうした わざ" and the techniques of `trained`, one line per group as the lessons
// teach them; empty when `trained` is.
std::string TrainedTechniquesText(const coach::TechniqueSet& trained, bool japanese);
// The note's suggestion once the beads have nothing new to teach.
std::string FlashSuggestion(bool japanese);

}  // namespace zorvella
