#pragma once

#include <optional>
#include <span>
#include <vector>

#include "coach/Mastery.h"
#include "coach/ProductPlan.h"
#include "coach/TechniqueTags.h"
#include "problems/Number.h"

namespace zorvella::coach {

// A review's problems: lesson problems of the open lessons, each of which exercises at least
// one of the techniques the learner knows least.
class ReviewDraw {
 public:
  // How many of the least known techniques a review aims at: few enough that each comes back
  // several times in a series, enough that one stubborn technique does not fill every review.
  static constexpr int kWeakCount = 3;
  // Problems drawn for one review problem before the last one is taken as it is.
  static constexpr int kMaxDraws = 400;

  struct Problem {
    int lesson = 2;                           // 2 to 14: whose generator and hints it has
    std::vector<LessonProblem::Number> rows;  // none for a multiplication or a division
    // Lessons 8 to 14: the multiplication or the division, worked as `plan` says.
    std::optional<LessonProblem::ProductProblem> product;
    ProductPlan plan;
    ProblemTags tags;
    // False when no draw exercised a weak technique within kMaxDraws.
    bool targeted = true;
  };

  // The kWeakCount least known techniques that `openLessons` (1 to 7) teach on `day`, the least
  // recently practised first among equal estimates. Forgetting lowers what has not been
  // practised for days, so the aim falls on what is both weak and due.
  static TechniqueSet Weakest(const MasteryModel& model, std::span<const int> openLessons,
                              int32_t day, int count = kWeakCount);

  // Whether lesson `lesson`'s problems can take `technique`: the lessons from the one that
  // teaches it on keep using it.
  static bool LessonUses(int lesson, TechniqueId technique);

  // One problem of an open lesson (2 to 14; lesson 1 is skipped) that exercises a technique of
  // `weakest`. Throws std::invalid_argument when no such lesson is open.
  static Problem Draw(std::span<const int> openLessons, const TechniqueSet& weakest);

  // The rows of one problem of lesson `lesson` (2 to 7) from its own generator.
  static std::vector<LessonProblem::Number> Generate(int lesson);
};

}  // namespace zorvella::coach
