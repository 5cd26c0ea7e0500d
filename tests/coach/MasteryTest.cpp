#include <gtest/gtest.h>

#include "coach/Mastery.h"

namespace zorvella::coach {
namespace {

using P = MasteryParameters;
using T = TechniqueId;

TechniqueSet SetOf(std::initializer_list<T> ids) {
  TechniqueSet set;
  for (const T id : ids) set.set(IndexOf(id));
  return set;
}

// One answer on a fresh model, for one technique: the posterior by Bayes' rule, then learning.
double AfterOne(bool right) {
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
  ASSERT_GT(directBefore, 0.9);

  model.Update({SetOf({T::Direct, T::TenPlus7}), false});
  const double directDrop = directBefore - model.Of(T::Direct).known;
  const double tenDrop = tenBefore - model.Of(T::TenPlus7).known;
  EXPECT_GT(directDrop, 0.0);
  EXPECT_LT(directDrop, 0.1) << "a well-known technique keeps most of its estimate";
  // The posterior of the unknown one falls in proportion; learning then lifts both a little.
  EXPECT_LT(model.Of(T::TenPlus7).known, AfterOne(false) + 0.05);
  EXPECT_GT(tenDrop, -P::kLearn);
}

TEST(Mastery, ARightAnswerIsEvidenceForEveryTechniqueItTook) {
  MasteryModel model;
  model.Update({SetOf({T::Direct, T::TenPlus7, T::TenPlusWithFive}), true});
  for (const T id : {T::Direct, T::TenPlus7, T::TenPlusWithFive}) {
    EXPECT_GT(model.Of(id).known, P::kInitialKnown);
    EXPECT_LT(model.Of(id).known, AfterOne(true)) << "three at once prove each less than one";
  }
}

TEST(Mastery, HintsAndSlowAnswersWeakenTheEvidenceOfARightAnswer) {
  struct Case {
    bool hint, slow;
    const char* why;
  };
  const Case cases[] = {{true, false, "hint"}, {false, true, "slow"}, {true, true, "both"}};
  MasteryModel plain;
  plain.Update({SetOf({T::FiveMinus2}), true});
  double last = plain.Of(T::FiveMinus2).known;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    MasteryModel model;
    model.Update({SetOf({T::FiveMinus2}), true, c.hint, c.slow});
    EXPECT_LT(model.Of(T::FiveMinus2).known, plain.Of(T::FiveMinus2).known);
    EXPECT_GT(model.Of(T::FiveMinus2).known, P::kInitialKnown);
    if (c.hint && c.slow) {
      EXPECT_LE(model.Of(T::FiveMinus2).known, last);
    }
    last = model.Of(T::FiveMinus2).known;
  }
  MasteryModel wrongWithHint;
  wrongWithHint.Update({SetOf({T::FiveMinus2}), false, true, false});
  EXPECT_NEAR(wrongWithHint.Of(T::FiveMinus2).known, AfterOne(false), 1e-6)
      << "a wrong answer counts fully";
}

TEST(Mastery, RightAnswersReachMasteryAndWrongOnesKeepItAway) {
  MasteryModel model;
  int answers = 0;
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
  EXPECT_EQ(model.AnswerCount(), 0);
}

TEST(Mastery, SlowMeansLongForTheDigitsEntered) {
  EXPECT_FALSE(IsSlowAnswer(P::kReadingSeconds + P::kSlowSecondsPerEntry * 3, 3));
  EXPECT_TRUE(IsSlowAnswer(P::kReadingSeconds + P::kSlowSecondsPerEntry * 3 + 0.1, 3));
  EXPECT_TRUE(IsSlowAnswer(P::kReadingSeconds + P::kSlowSecondsPerEntry + 1.0, 0));
}

}  // namespace
}  // namespace zorvella::coach
