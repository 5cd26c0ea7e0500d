/*
 * Pins down how a MasteryModel turns right and wrong answers into one estimate per technique. The
 * tests feed a fresh model through Update and read the result with Of, or with Mastered and
 * KnownOn for a given day, because an estimate fades while its technique goes unused. An answer
 * can take several techniques at once, so the expected value for a lone technique comes from
 * AfterOne and those for a pair from a table worked by hand. Prime writes an estimate straight
 * into the model and so has to run before the Update under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "coach/Mastery.h"

namespace zorvella::coach {
namespace {

using P = MasteryParameters;
using T = TechniqueId;

// Each id sets its own bit, so neither order nor repeats in the list matter.
TechniqueSet SetOf(std::initializer_list<T> ids) {
  TechniqueSet set;
  for (const T id : ids) set.set(IndexOf(id));
  return set;
}

// One answer on a fresh model, for one technique: the posterior by Bayes' rule, then learning.
double AfterOne(bool right) {
  // Were the prior 0.2, with slip 0.1, guess 0.2 and learn 0.15, a right answer would give 0.18 /
  // (0.18 + 0.16) = 0.529, and learning would lift that to 0.529 + 0.471 * 0.15 = 0.6.
  const double k = P::kInitialKnown;
  const double ifKnown = right ? 1.0 - P::kSlip : P::kSlip;
  const double ifUnknown = right ? P::kGuess : 1.0 - P::kGuess;
  const double posterior = k * ifKnown / (k * ifKnown + (1.0 - k) * ifUnknown);
  return posterior + (1.0 - posterior) * P::kLearn;
}

TEST(Mastery, OneTechniqueFollowsBayesRuleThenLearns) {
  for (const bool right : {true, false}) {
    MasteryModel model;
    model.Update({SetOf({T::FivePlus4}), right});
    EXPECT_NEAR(model.Of(T::FivePlus4).known, AfterOne(right), 1e-6) << right;
    EXPECT_EQ(model.Of(T::FivePlus4).attempts, 1);
    EXPECT_EQ(model.Of(T::FivePlus4).right, right ? 1 : 0);
    EXPECT_EQ(model.Of(T::FivePlus4).lastSeen, 1);
    EXPECT_EQ(model.Of(T::Direct).attempts, 0) << "a technique the problem did not take";
    EXPECT_FLOAT_EQ(model.Of(T::Direct).known, P::kInitialKnown);
  }
}

TEST(Mastery, AWrongAnswerBlamesTheLessKnownTechniqueMore) {
  MasteryModel model;
  for (int i = 0; i < 8; ++i) model.Update({SetOf({T::Direct}), true});
  const double directBefore = model.Of(T::Direct).known;
  const double tenBefore = model.Of(T::TenPlus7).known;
  // The rest compares a well-known technique with an unpractised one, which means nothing unless
  // the eight right answers got Direct this high.
  ASSERT_GT(directBefore, 0.9);

  model.Update({SetOf({T::Direct, T::TenPlus7}), false});
  const double directDrop = directBefore - model.Of(T::Direct).known;
  const double tenDrop = tenBefore - model.Of(T::TenPlus7).known;
  EXPECT_GT(directDrop, 0.0);
  EXPECT_LT(directDrop, 0.1) << "a well-known technique keeps most of its estimate";
  // The posterior of the unknown one falls in proportion; learning then lifts both a little.
  EXPECT_LT(model.Of(T::TenPlus7).known, AfterOne(false) + 0.05);
  // The drop may be negative: learning adds at most kLearn of what is missing, so the estimate can
  // end above where it began, but by less than kLearn.
  EXPECT_GT(tenDrop, -P::kLearn);
}

TEST(Mastery, ARightAnswerIsEvidenceForEveryTechniqueItTook) {
  MasteryModel model;
  model.Update({SetOf({T::Direct, T::TenPlus7, T::TenPlusWithFive}), true});
  for (const T id : {T::Direct, T::TenPlus7, T::TenPlusWithFive}) {
    EXPECT_GT(model.Of(id).known, P::kInitialKnown);
    // By the rule of the hand-worked table below, three priors of 0.2 would each reach only 0.0456
    // / 0.2056 = 0.222 before learning, against 0.529 for one alone, since a lucky guess explains
    // the answer better when all three must be known.
    EXPECT_LT(model.Of(id).known, AfterOne(true)) << "three at once prove each less than one";
  }
}

TEST(Mastery, HintsAndSlowAnswersWeakenTheEvidenceOfARightAnswer) {
  struct Case {
    bool hint, slow;
    const char* why;
  };
  // "both" has to stay last: it is compared with the estimate left in `last` by the case before
  // it, which is the slow one.
  const Case cases[] = {{true, false, "hint"}, {false, true, "slow"}, {true, true, "both"}};
  MasteryModel plain;
  plain.Update({SetOf({T::FiveMinus2}), true});
  double last = plain.Of(T::FiveMinus2).known;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    MasteryModel model;
    model.Update({SetOf({T::FiveMinus2}), true, c.hint, c.slow});
    EXPECT_LT(model.Of(T::FiveMinus2).known, plain.Of(T::FiveMinus2).known);
    // Weakened evidence still counts for the technique, so the estimate has to end above the
    // prior.
    EXPECT_GT(model.Of(T::FiveMinus2).known, P::kInitialKnown);
    if (c.hint && c.slow) {
      EXPECT_LE(model.Of(T::FiveMinus2).known, last);
    }
    last = model.Of(T::FiveMinus2).known;
  }
  // The hint flag is set here too, yet the result must equal that of an unaided wrong answer.
  MasteryModel wrongWithHint;
  wrongWithHint.Update({SetOf({T::FiveMinus2}), false, true, false});
  EXPECT_NEAR(wrongWithHint.Of(T::FiveMinus2).known, AfterOne(false), 1e-6)
      << "a wrong answer counts fully";
}

TEST(Mastery, RightAnswersReachMasteryAndWrongOnesKeepItAway) {
  MasteryModel model;
  int answers = 0;
  // The cap of 100 turns a model that never reaches mastery into a failed test instead of an
  // endless loop.
  while (!model.Mastered(T::TenMinus9, 0) && answers < 100) {
    model.Update({SetOf({T::TenMinus9}), true});
    ++answers;
  }
  EXPECT_TRUE(model.Mastered(T::TenMinus9, 0));
  EXPECT_LE(answers, 6);
  for (int i = 0; i < 100; ++i) model.Update({SetOf({T::TenMinus8}), false});
  EXPECT_FALSE(model.Mastered(T::TenMinus8, 0));
  EXPECT_GT(model.Of(T::TenMinus8).known, 0.0) << "learning keeps every estimate above 0";
  EXPECT_EQ(model.AnswerCount(), answers + 100);
}

TEST(Mastery, AnAnswerWithoutTechniquesChangesNothing) {
  MasteryModel model;
  model.Update({TechniqueSet(), true});
  // An empty set is not even counted as an answer.
  EXPECT_EQ(model.AnswerCount(), 0);
}

TEST(Mastery, SlowMeansLongForTheDigitsEntered) {
  // The limit itself is not yet slow; only time beyond it is, as the extra 0.1 in the next check
  // shows.
  EXPECT_FALSE(IsSlowAnswer(P::kReadingSeconds + P::kSlowSecondsPerEntry * 3, 3));
  EXPECT_TRUE(IsSlowAnswer(P::kReadingSeconds + P::kSlowSecondsPerEntry * 3 + 0.1, 3));
  // With no digits entered there is still a limit, and one entry's time plus a second beyond
  // reading is over it.
  EXPECT_TRUE(IsSlowAnswer(P::kReadingSeconds + P::kSlowSecondsPerEntry + 1.0, 0));
}

// Sets the estimate of `id` as a stored model would hold it.
void Prime(MasteryModel& model, T id, double known) {
  // Both values are written so that the bar starts level with the estimate; attempts and days stay
  // as they were.
  model.At(IndexOf(id)).known = static_cast<float>(known);
  model.At(IndexOf(id)).shown = static_cast<float>(known);
}

TEST(Mastery, TwoTechniquesOfOneAnswerFollowTheHandWorkedTable) {
  // Slip 0.1, guess 0.2, learn 0.15, worked by hand. A wrong-answer update that blames only one
  // of the two, or blames both as if each were alone, misses the second column.
  static_assert(P::kSlip == 0.1 && P::kGuess == 0.2 && P::kLearn == 0.15);
  struct Case {
    double priorA, priorB;
    bool right;
    double afterA, afterB;
  };
  // The last row, traced: both are known with 0.6 * 0.2 = 0.12, so a wrong answer has probability
  // 0.12 * 0.1 + 0.88 * 0.8 = 0.716. The first is known in 0.012 + 0.48 * 0.8 = 0.396 of that, or
  // 0.5531, and learning makes it 0.6201. The second has 0.012 + 0.08 * 0.8 = 0.076, or 0.1061,
  // which becomes 0.2402.
  const Case cases[] = {
      {0.2, 0.2, true, 0.4035, 0.4035},
      {0.2, 0.2, false, 0.2953, 0.2953},
      {0.6, 0.2, true, 0.7606, 0.5211},
      {0.6, 0.2, false, 0.6201, 0.2402},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.priorA) + " and " + std::to_string(c.priorB) +
                 (c.right ? ", right" : ", wrong"));
    MasteryModel model;
    Prime(model, T::FivePlus1, c.priorA);
    Prime(model, T::TenPlus9, c.priorB);
    TechniqueSet both;
    both.set(IndexOf(T::FivePlus1)).set(IndexOf(T::TenPlus9));
    model.Update({both, c.right});
    EXPECT_NEAR(model.Of(T::FivePlus1).known, c.afterA, 5e-5);
    EXPECT_NEAR(model.Of(T::TenPlus9).known, c.afterB, 5e-5);
  }
}

TEST(Mastery, AnEstimateNeverReachesCertaintySoAWrongAnswerStillMovesIt) {
  MasteryModel model;
  TechniqueSet one;
  one.set(IndexOf(T::TenPlus3));
  for (int i = 0; i < 500; ++i) model.Update({one, true});
  const float high = model.Of(T::TenPlus3).known;
  // At exactly 1 Bayes' rule would give 0.1 / 0.1 = 1 after a wrong answer, and the estimate could
  // never come down again.
  EXPECT_LT(high, 1.0f);
  model.Update({one, false});
  EXPECT_LT(model.Of(T::TenPlus3).known, high);
  EXPECT_LT(model.Of(T::TenPlus3).shown, high) << "the bar comes down too";
  for (int i = 0; i < 500; ++i) model.Update({one, false});
  EXPECT_GE(model.Of(T::TenPlus3).known, P::kLeast);
  EXPECT_GE(model.Of(T::TenPlus3).shown, P::kLeast);
}

TEST(Mastery, TheBarNeverRisesOnAProblemThatWentWrongForTheTechnique) {
  // The other technique of the problem is all but unknown, so the blame falls on it and the
  // learning step alone would lift the first.
  for (const double prior : {0.2, 0.6, 0.9}) {
    SCOPED_TRACE(prior);
    MasteryModel model;
    TechniqueSet first;
    first.set(IndexOf(T::FivePlus2));
    model.Update({first, true});
    Prime(model, T::TenMinus7, P::kLeast);
    // Only `known` is replaced; `shown` keeps what the right answer gave it, so the two can differ
    // when the wrong answer arrives.
    model.At(IndexOf(T::FivePlus2)).known = static_cast<float>(prior);
    const double shownBefore = model.Of(T::FivePlus2).shown;
    TechniqueSet both = first;
    both.set(IndexOf(T::TenMinus7));
    model.Update({both, false});
    EXPECT_LE(model.Of(T::FivePlus2).shown, shownBefore);
  }
}

TEST(Mastery, WhatWasNeverDoneUnaidedIsNeverShownAsMastered) {
  MasteryModel model;
  TechniqueSet one;
  one.set(IndexOf(T::FiveMinus3));
  // The third field weighs the evidence and the last says whether the work was unaided.
  const Observation lit{one, true, P::kLitWeight, false};
  for (int i = 0; i < 300; ++i) model.Update(std::span<const Observation>(&lit, 1), 0);
  // Three hundred right answers would otherwise push the estimate near 1; the ceiling holds it
  // below mastery until one is done unaided.
  EXPECT_LE(model.Of(T::FiveMinus3).known, P::kUnshownCeiling + 1e-6);
  EXPECT_FALSE(model.Mastered(T::FiveMinus3, 0));
  // Done unaided, the same technique gets there.
  const Observation unaided{one, true, 1.0, true};
  for (int i = 0; i < 5; ++i) model.Update(std::span<const Observation>(&unaided, 1), 0);
  EXPECT_TRUE(model.Mastered(T::FiveMinus3, 0));
}

TEST(Mastery, ATechniqueUnusedIsForgottenDayByDay) {
  MasteryModel model;
  TechniqueSet one;
  one.set(IndexOf(T::TenPlus4));
  constexpr int32_t kDay = 20000;
  for (int i = 0; i < 6; ++i) model.Update({one, true}, kDay);
  const double known = model.KnownOn(IndexOf(T::TenPlus4), kDay);
  ASSERT_TRUE(model.Mastered(T::TenPlus4, kDay));
  struct Case {
    int32_t day;
    double expected;
    const char* why;
  };
  // Forgetting compounds: each whole day keeps a share of 1 - kForgetPerDay, and a day before the
  // last practice counts as no days at all.
  const Case cases[] = {
      {kDay, known, "the same day"},
      {kDay - 30, known, "a clock set back forgets nothing"},
      {kDay + 1, known * (1.0 - P::kForgetPerDay), "a day"},
      {kDay + 60, known * std::pow(1.0 - P::kForgetPerDay, 60), "two months"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(model.KnownOn(IndexOf(T::TenPlus4), c.day), c.expected, 1e-9);
  }
  EXPECT_FALSE(model.Mastered(T::TenPlus4, kDay + 60)) << "due again";
  EXPECT_DOUBLE_EQ(model.KnownOn(IndexOf(T::Direct), kDay + 60), model.Of(T::Direct).known)
      << "a prior is no memory to forget";
  // Practice after the gap starts from what is left.
  model.Update({one, true}, kDay + 60);
  // A right answer with the gap ignored would not lower the estimate, so a value below the old one
  // shows that the fading was applied before the update.
  EXPECT_LT(model.Of(T::TenPlus4).known, known);
  EXPECT_EQ(model.Of(T::TenPlus4).lastDay, kDay + 60);
}

}  // namespace
}  // namespace zorvella::coach
