#pragma once

#include <array>
#include <cstdint>

#include "coach/Technique.h"

namespace zorvella::coach {

// Bayesian knowledge tracing: for every technique, the probability that the learner knows it,
// updated after every answer.
//
// The parameters, and why they have these values:
// - kInitialKnown 0.2: a technique starts as probably unknown; the lesson pages explain it, and
//   a child who already counts on an abacus shows it within a few right answers.
// - kLearn 0.15: the chance that one more problem teaches a technique that was not known;
//   teachers expect a complement to stick after a handful of practice series.
// - kSlip 0.1: a child who knows every step still drops a bead or misreads a row now and then.
// - kGuess 0.2: a right total without the technique is possible (counting beads one by one,
//   working the sum in the head), more often than a guess of a number would suggest.
// - kHintWeight 0.25 and kSlowWeight 0.5: a right answer after a hint, or after a long pause,
//   shows less than one answered straight away; a wrong answer counts fully either way.
// - kMastered 0.95: the usual threshold of knowledge tracing for "known".
struct MasteryParameters {
  static constexpr double kInitialKnown = 0.2;
  static constexpr double kLearn = 0.15;
  static constexpr double kSlip = 0.1;
  static constexpr double kGuess = 0.2;
  static constexpr double kHintWeight = 0.25;
  static constexpr double kSlowWeight = 0.5;
  static constexpr double kMastered = 0.95;
  // An answer is slow after this many seconds per digit entered, plus the reading time.
  static constexpr double kSlowSecondsPerEntry = 8.0;
  static constexpr double kReadingSeconds = 10.0;
};

// One answer as evidence: which techniques it took and how it was given.
struct Answer {
  TechniqueSet techniques;
  bool right = false;
  bool hintUsed = false;
  bool slow = false;
};

// Whether `seconds` is a slow answer to a problem of `entries` digits entered.
bool IsSlowAnswer(double seconds, int entries);

// The estimate of every technique, with what it has seen.
struct TechniqueMastery {
  double known = MasteryParameters::kInitialKnown;
  int32_t attempts = 0;
  int32_t right = 0;
  int32_t lastSeen = 0;  // the answer count when it was last practised; 0 = never
};

class MasteryModel {
 public:
  // Updates every technique the answer took (conjunctive rule: a right answer needs all of them;
  // a wrong one blames each in proportion to how likely it is unknown), then lets each learn.
  void Update(const Answer& answer);

  const TechniqueMastery& Of(TechniqueId id) const { return techniques_[IndexOf(id)]; }
  TechniqueMastery& At(int index) { return techniques_.at(index); }
  const TechniqueMastery& At(int index) const { return techniques_.at(index); }
  bool Mastered(TechniqueId id) const { return Of(id).known >= MasteryParameters::kMastered; }
  int32_t AnswerCount() const { return answers_; }
  void SetAnswerCount(int32_t answers) { answers_ = answers; }

 private:
  std::array<TechniqueMastery, kTechniqueCount> techniques_{};
  int32_t answers_ = 0;
};

}  // namespace zorvella::coach
