#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "coach/Technique.h"

namespace zorvella::coach {

// Bayesian knowledge tracing with forgetting: for every technique, the probability that the
// learner knows it, updated after every problem from the evidence the problem gave (the bead
// moves of each row where the board was watched, else the answer alone).
//
// The parameters, and why they have these values:
// - kInitialKnown 0.2: a technique starts as probably unknown; the lesson pages explain it, and
//   a child who already counts on an abacus shows it within a few right answers.
// - kLearn 0.15: the chance that one more problem teaches a technique that was not known;
//   teachers expect a complement to stick after a handful of practice series. It is scaled by
//   how strong the problem's evidence was: watching the lit coach teaches less than doing.
// - kSlip 0.1: a child who knows every step still drops a bead or misreads a row now and then.
// - kGuess 0.2: a right total without the technique is possible (counting beads one by one,
//   working the sum in the head), more often than a guess of a number would suggest.
// - kHintWeight 0.25 and kSlowWeight 0.5: a right answer after a hint, or after a long pause,
//   shows less than one answered straight away; a wrong answer counts fully either way.
// - kLitWeight 0.1: a row made move by move on the coach's light shows that the child can
//   follow the light, hardly that they know the step.
// - kWithoutMovesWeight 0.2: a row whose total was set without the technique's moves (worked
//   in the head, or another way round the beads) shows the arithmetic, not the technique.
// - kUnshownCeiling 0.6: evidence in which the technique's own moves were never made unaided
//   (lit, or skipped) lifts an estimate this far at most, so following the light every time
//   never reads as mastered.
// - kForgetPerDay 0.01: a technique unused for a day is forgotten with this chance: after a
//   week 7 % of what was known is gone, after two months 45 %. Forgetting counts in days, not
//   problems, because a child forgets between sessions, not between two rows.
// - kLeast 0.001 and kMost 0.999: every estimate stays inside the open interval, so a long run
//   of right answers never reaches a certainty that a wrong answer could not move.
// - kMastered 0.95: the usual threshold of knowledge tracing for "known".
struct MasteryParameters {
  static constexpr double kInitialKnown = 0.2;
  static constexpr double kLearn = 0.15;
  static constexpr double kSlip = 0.1;
  static constexpr double kGuess = 0.2;
  static constexpr double kHintWeight = 0.25;
  static constexpr double kSlowWeight = 0.5;
  static constexpr double kLitWeight = 0.1;
  static constexpr double kWithoutMovesWeight = 0.2;
  static constexpr double kUnshownCeiling = 0.6;
  static constexpr double kForgetPerDay = 0.01;
  static constexpr double kLeast = 0.001;
  static constexpr double kMost = 0.999;
  static constexpr double kMastered = 0.95;
  // An answer is slow after this many seconds per digit entered, plus the reading time.
  static constexpr double kSlowSecondsPerEntry = 8.0;
  static constexpr double kReadingSeconds = 10.0;
};

// One piece of evidence about the techniques it names: a row made, a move that went wrong, or a
// whole answer when the board was not watched. A right one needs every technique it names
// (the conjunctive rule); a wrong one blames each in proportion to how likely it is unknown.
struct Observation {
  TechniqueSet techniques;
  bool right = false;
  double weight = 1.0;  // 0 to 1: how far it moves the estimates
  // Whether the learner made the techniques' own moves unaided; false for lit or skipped moves,
  // which lift an estimate to kUnshownCeiling at most.
  bool unaided = true;
};

// One answer as evidence: which techniques it took and how it was given.
struct Answer {
  TechniqueSet techniques;
  bool right = false;
  bool hintUsed = false;
  bool slow = false;
};

// The answer as one observation, weakened by a hint or a slow answer when it is right.
Observation ObservationOf(const Answer& answer);

// Whether `seconds` is a slow answer to a problem of `entries` digits entered.
bool IsSlowAnswer(double seconds, int entries);

// The estimate of every technique, with what it has seen. The estimates are floats, as the save
// file holds them, so a reload goes on from exactly where the last answer left them.
struct TechniqueMastery {
  // The chance that it is known at its next practice (learning included), on `lastDay`.
  float known = static_cast<float>(MasteryParameters::kInitialKnown);
  // The chance that it is known from the evidence so far (before the learning that the last
  // problem may have brought), on `lastDay`: what a bar shows. It never rises on a problem that
  // went wrong for the technique.
  float shown = static_cast<float>(MasteryParameters::kInitialKnown);
  int32_t attempts = 0;
  int32_t right = 0;
  int32_t lastSeen = 0;  // the answer count when it was last practised; 0 = never
  int32_t lastDay = 0;   // the day it was last practised; meaningless while attempts is 0
};

class MasteryModel {
 public:
  // One problem's evidence on `day`: each estimate is first forgotten for the days since its
  // last practice, then updated by every observation in turn, then learns once.
  void Update(std::span<const Observation> observations, int32_t day);
  // A problem known only by its answer.
  void Update(const Answer& answer, int32_t day = 0);

  const TechniqueMastery& Of(TechniqueId id) const { return techniques_[IndexOf(id)]; }
  TechniqueMastery& At(int index) { return techniques_.at(index); }
  const TechniqueMastery& At(int index) const { return techniques_.at(index); }
  // The estimates as they stand on `day`, forgetting included.
  double KnownOn(int index, int32_t day) const;
  double ShownOn(int index, int32_t day) const;
  double ShownOn(TechniqueId id, int32_t day) const { return ShownOn(IndexOf(id), day); }
  bool Mastered(TechniqueId id, int32_t day) const {
    return ShownOn(id, day) >= MasteryParameters::kMastered;
  }
  int32_t AnswerCount() const { return answers_; }
  void SetAnswerCount(int32_t answers) { answers_ = answers; }

 private:
  double Forgotten(const TechniqueMastery& technique, double estimate, int32_t day) const;

  std::array<TechniqueMastery, kTechniqueCount> techniques_{};
  int32_t answers_ = 0;
};

// Whether every technique the lessons teach reads as mastered on `day`: the beads have nothing
// new to teach.
bool KnowsEveryLessonTechnique(const MasteryModel& model, int32_t day);

// `value` inside the open interval the estimates keep to; NaN reads as the initial estimate.
double WithinInterval(double value);

}  // namespace zorvella::coach
