/*
 * Checks how ReviewDraw picks what a learner should review and finds a problem for it. Weakest
 * ranks the techniques of the open lessons by their estimate on a given day, and Draw then looks
 * for a problem in those lessons that takes at least one of them. A drawn problem is either rows
 * to add and subtract or a product with its plan, and its tags are checked against the matching
 * form. Tests that draw set the random seed first, so their draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "coach/ReviewDraw.h"
#include "platform/Random.h"
#include "problems/ProductLesson.h"

namespace zorvella::coach {
namespace {

using T = TechniqueId;

TEST(ReviewDraw, WeakestAreTheLeastKnownOfTheOpenLessonsOldestFirst) {
  MasteryModel model;
  // Practised in this order; each right answer raises its technique above the rest.
  for (const T id : {T::Direct, T::FivePlus1, T::FivePlus2, T::FivePlus3, T::FivePlus4,
                     T::FiveMinus1, T::FiveMinus2, T::FiveMinus3}) {
    // One right answer each leaves all eight with the same estimate, so only the order of practice
    // can separate them.
    model.Update({TechniqueSet().set(IndexOf(id)), true});
  }
  const std::vector<int> open = {1, 2, 3};
  // Only −4 was never practised; the rest are equal, so the oldest practised come next.
  const TechniqueSet expected =
      TechniqueSet().set(IndexOf(T::FiveMinus4)).set(IndexOf(T::Direct)).set(IndexOf(T::FivePlus1));
  // No count is passed, and the default yields three techniques.
  EXPECT_EQ(ReviewDraw::Weakest(model, open, 0), expected);

  model.Update({TechniqueSet().set(IndexOf(T::Direct)), false});
  EXPECT_TRUE(ReviewDraw::Weakest(model, open, 0, 2)[IndexOf(T::Direct)])
      << "a wrong answer brings it back beside the one never practised";
  const std::vector<int> upToFive = {1, 2, 3, 4, 5};
  // The 18 friends of 10, never practised, and −4 of the 5's friends.
  const TechniqueSet tens = ReviewDraw::Weakest(model, upToFive, 0, 19);
  EXPECT_TRUE(tens[IndexOf(T::FiveMinus4)]);
  // Walks the friends of 10 by index, so it relies on TenPlus1 to TenMinus9 standing together in
  // TechniqueId.
  for (int i = IndexOf(T::TenPlus1); i <= IndexOf(T::TenMinus9); ++i) EXPECT_TRUE(tens[i]);
  // Even a count of 40 must not reach into a lesson that is not open.
  EXPECT_FALSE(ReviewDraw::Weakest(model, upToFive, 0, 40)[IndexOf(T::CarryThrough9)])
      << "lesson 7 is not open";
}

TEST(ReviewDraw, WhatWentUnusedForWeeksComesDueBeforeWhatWasJustPractised) {
  // +1 was learnt a month ago and better than +2 is today: without forgetting +2 would be the
  // weaker; a month unused makes +1 the one aimed at.
  MasteryModel model;
  constexpr int32_t kDay = 20000;
  const auto practise = [&model](T id, int answers, int32_t day) {
    for (int i = 0; i < answers; ++i) model.Update({TechniqueSet().set(IndexOf(id)), true}, day);
  };
  practise(T::FivePlus1, 10, kDay);
  practise(T::FivePlus2, 3, kDay + 30);
  // The remaining techniques of lessons 1 to 3 get ten right answers on the later day, which keeps
  // them from being the weakest and leaves the choice between +1 and +2.
  for (const T id : {T::Direct, T::FivePlus3, T::FivePlus4, T::FiveMinus1, T::FiveMinus2,
                     T::FiveMinus3, T::FiveMinus4}) {
    practise(id, 10, kDay + 30);
  }
  const std::vector<int> open = {1, 2, 3};
  // The stored estimates must favour +1, or its choice below could come from them and not from the
  // month of forgetting.
  ASSERT_GT(model.Of(T::FivePlus1).known, model.Of(T::FivePlus2).known);
  EXPECT_EQ(ReviewDraw::Weakest(model, open, kDay + 30, 1),
            TechniqueSet().set(IndexOf(T::FivePlus1)));
  // Asked for the earlier day, no technique has faded, so the stored estimates alone decide.
  EXPECT_EQ(ReviewDraw::Weakest(model, open, kDay, 1), TechniqueSet().set(IndexOf(T::FivePlus2)))
      << "on the day +1 was practised, +2 is the weaker";
}

TEST(ReviewDraw, EveryProblemExercisesAWeakTechniqueOfAnOpenLesson) {
  struct Case {
    std::vector<int> open;
    std::vector<T> weakest;
  };
  const std::vector<Case> cases = {
      {{1, 2, 3}, {T::FiveMinus4}},
      {{2, 3, 4, 5}, {T::TenPlus1, T::TenMinus9}},
      {{2, 3, 4, 5, 6}, {T::TenPlusWithFive}},
      {{2, 3, 4, 5, 6, 7}, {T::CarryOnto4, T::BorrowThrough0}},
      {{2, 3, 4, 5, 6, 7}, {T::FivePlus2, T::BorrowFrom5, T::TenMinus3}},
  };
  Random::InitState(19);
  for (const Case& c : cases) {
    TechniqueSet weakest;
    for (const T id : c.weakest) weakest.set(IndexOf(id));
    for (int n = 0; n < 20; ++n) {
      const ReviewDraw::Problem problem = ReviewDraw::Draw(c.open, weakest);
      EXPECT_TRUE(problem.targeted);
      // One weak technique is enough; a problem need not take all of those asked for.
      EXPECT_TRUE((problem.tags.Set() & weakest).any());
      EXPECT_NE(std::find(c.open.begin(), c.open.end(), problem.lesson), c.open.end());
      // The tags are worked out again from the plan or the rows, so a problem cannot carry tags
      // that belong to another draw.
      EXPECT_EQ(problem.tags.Set(), problem.product ? TagsOfProductPlan(problem.plan).Set()
                                                    : TagsOfRows(problem.rows).Set());
    }
  }
}

// The times tables and the quotient's steps come back in a review as problems of the
// multiplication and division lessons, each worked by its own plan.
TEST(ReviewDraw, AWeakTimesTableOrQuotientStepIsReviewedByAProductLessonsProblem) {
  const std::vector<int> open = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  Random::InitState(5);
  for (const T id : {T::Kuku7, T::ProductCarry, T::QuotientBeside, T::ProductBorrow}) {
    const TechniqueSet weakest = TechniqueSet().set(IndexOf(id));
    for (int n = 0; n < 20; ++n) {
      const ReviewDraw::Problem problem = ReviewDraw::Draw(open, weakest);
      // Has to stop the test here, since the product is dereferenced below.
      ASSERT_TRUE(problem.product.has_value()) << TechniqueOf(id).key;
      EXPECT_TRUE(problem.targeted);
      EXPECT_TRUE(problem.tags.Set()[IndexOf(id)]);
      EXPECT_TRUE(problem.rows.empty());
      EXPECT_EQ(problem.plan.problem, *problem.product);
      // The lesson named must be a product lesson that admits this very problem, not merely one of
      // the open ones.
      EXPECT_TRUE(LessonProblem::ProductLessonOf(problem.lesson)->Admits(*problem.product));
    }
  }
}

TEST(ReviewDraw, AnUnreachableTechniqueGivesAnUntargetedProblemNotAHang) {
  Random::InitState(7);
  // Neither of these lessons takes a carry through 9, so Draw has to give up its search and return
  // an ordinary problem with `targeted` false.
  const std::vector<int> open = {1, 2};
  const ReviewDraw::Problem problem =
      ReviewDraw::Draw(open, TechniqueSet().set(IndexOf(T::CarryThrough9)));
  EXPECT_FALSE(problem.targeted);
  EXPECT_EQ(problem.lesson, 2);
  EXPECT_EQ(problem.rows.size(), 3u);
  // With just these two lessons open there is nothing to draw from, and Draw throws instead of
  // returning an empty problem.
  const std::vector<int> onlyFirst = {1, 15};
  EXPECT_THROW(ReviewDraw::Draw(onlyFirst, TechniqueSet().set(0)), std::invalid_argument);
}

TEST(ReviewDraw, LessonsUseWhatTheyTeachAndWhatCameBefore) {
  // What each lesson's generator produces in many draws lies within what LessonUses allows.
  Random::InitState(3);
  for (int lesson = 2; lesson <= 7; ++lesson) {
    TechniqueSet seen;
    // Gathers every technique met in 300 draws. Only one direction is checked: a technique that
    // was met must be allowed, while an allowed one that never came up is no failure.
    for (int n = 0; n < 300; ++n) seen |= TagsOfRows(ReviewDraw::Generate(lesson)).Set();
    for (const Technique& technique : Techniques()) {
      if (seen[IndexOf(technique.id)]) {
        EXPECT_TRUE(ReviewDraw::LessonUses(lesson, technique.id))
            << "lesson " << lesson << " " << technique.key;
      }
    }
    // Without this, draws that yielded no tags at all would pass the loop above unnoticed.
    EXPECT_TRUE(seen[IndexOf(T::Direct)]);
  }
}

}  // namespace
}  // namespace zorvella::coach
