// Simulated learners: does the review's aim at the least known techniques teach every technique
// with fewer problems than drilling the same lessons' problems evenly?
//
//   build/release/bench/study_learners [LEARNERS] [SEED]      (defaults: 1000 learners, seed 19)
//
// Each learner has, for every technique, a hidden state (known or not), a learning rate, and
// one slip and one guess rate, drawn from the ranges below. A problem is answered right with
// probability 1 - slip when every technique it takes is known, and with the guess rate
// otherwise; then each unknown technique it took becomes known with its learning rate. The
// learner first works through the lessons as the application asks (lesson 1's numbers, then for
// lessons 2 to 7 practice series until five are perfect and a test until one is passed), every
// answer going into the application's own mastery model. From there, two copies of the same
// learner in the same state practise until every technique is known: one with review series
// (five problems drawn as the review draws them), one with problems of a lesson drawn evenly
// from lessons 2 to 7. The table gives the problems each needed, and how well the estimate
// followed the hidden states: the Brier score of the estimates against them over the answers
// after the lessons (and, below the table, during them), how often a technique the estimate
// called mastered was still unknown, and the mean estimate when the learner had in truth learnt
// every technique (1 would be perfect).
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "coach/Mastery.h"
#include "coach/ReviewDraw.h"
#include "coach/TechniqueTags.h"
#include "platform/Random.h"

namespace zorvella::coach {
namespace {

// The ranges learners are drawn from.
constexpr double kKnownAtStart[] = {0.0, 0.3};  // chance that a technique is known at the start
constexpr double kLearnRate[] = {0.02, 0.15};   // per technique
constexpr double kSlip[] = {0.02, 0.15};
constexpr double kGuess[] = {0.02, 0.2};
// A learner who has not learnt everything by then is counted at this many problems.
constexpr int kMostProblems = 20000;
constexpr int kReviewSeries = 5;
constexpr int kPracticeSeries = 5;
constexpr int kTestProblems = 10;
constexpr int kMostSeries = 60;  // per lesson's practice, and tests

struct Learner {
  std::array<bool, kTechniqueCount> known{};
  std::array<double, kTechniqueCount> learn{};
  double slip = 0.0;
  double guess = 0.0;
};

Learner DrawLearner(std::mt19937& rng) {
  const auto uniform = [&rng](const double(&range)[2]) {
    return std::uniform_real_distribution<double>(range[0], range[1])(rng);
  };
  Learner learner;
  const double knownAtStart = uniform(kKnownAtStart);
  for (int i = 0; i < kTechniqueCount; ++i) {
    learner.known[i] = std::bernoulli_distribution(knownAtStart)(rng);
    learner.learn[i] = uniform(kLearnRate);
  }
  learner.slip = uniform(kSlip);
  learner.guess = uniform(kGuess);
  return learner;
}

struct Tracking {
  double brier = 0.0;
  long long estimates = 0;
  long long mastered = 0;       // technique-answers the estimate called mastered
  long long falseMastered = 0;  // ... while still unknown
};

// One learner working, with the application's model estimating them.
class Session {
 public:
  Session(const Learner& learner, uint32_t seed) : learner_(learner), rng_(seed) {}

  // Answers one problem; returns whether it was right.
  bool Answer(const ProblemTags& tags) {
    const TechniqueSet set = tags.Set();
    bool allKnown = true;
    for (int i = 0; i < kTechniqueCount; ++i) allKnown = allKnown && (!set[i] || learner_.known[i]);
    const bool right =
        std::bernoulli_distribution(allKnown ? 1.0 - learner_.slip : learner_.guess)(rng_);
    model_.Update({set, right, false, false});
    for (int i = 0; i < kTechniqueCount; ++i) {
      if (set[i] && !learner_.known[i])
        learner_.known[i] = std::bernoulli_distribution(learner_.learn[i])(rng_);
    }
    ++problems_;
    Tracking& tracking = tracking_[phase_];
    for (int i = 0; i < kTechniqueCount; ++i) {
      const double estimate = model_.At(i).known;
      const double truth = learner_.known[i] ? 1.0 : 0.0;
      tracking.brier += (estimate - truth) * (estimate - truth);
      ++tracking.estimates;
      if (estimate >= MasteryParameters::kMastered) {
        ++tracking.mastered;
        tracking.falseMastered += !learner_.known[i];
      }
    }
    return right;
  }

  bool KnowsAll() const {
    return std::all_of(learner_.known.begin(), learner_.known.end(), [](bool k) { return k; });
  }
  // A series of `count` problems of `lesson`; returns whether every answer was right.
  bool Series(int lesson, int count) {
    bool all = true;
    for (int i = 0; i < count; ++i) {
      const ProblemTags tags = lesson == 1 ? TagsOfSetting(Random::Range(11, 100))
                                           : TagsOfRows(ReviewDraw::Generate(lesson));
      all = Answer(tags) && all;
    }
    return all;
  }
  // The lessons as the application asks for them.
  void Lessons() {
    for (int lesson = 1; lesson <= 7; ++lesson) {
      for (int perfect = 0, series = 0; perfect < 5 && series < kMostSeries; ++series) {
        perfect += Series(lesson, kPracticeSeries);
      }
      for (int test = 0; test < kMostSeries && !Series(lesson, kTestProblems); ++test) {
      }
    }
  }

  const MasteryModel& model() const { return model_; }
  int problems() const { return problems_; }
  // 0: during the lessons, 1: after them.
  const Tracking& tracking(int phase) const { return tracking_[phase]; }
  void EndLessons() { phase_ = 1; }
  double MeanEstimate() const {
    double total = 0.0;
    for (int i = 0; i < kTechniqueCount; ++i) total += model_.At(i).known;
    return total / kTechniqueCount;
  }

 private:
  Learner learner_;
  std::mt19937 rng_;
  MasteryModel model_;
  int problems_ = 0;
  std::array<Tracking, 2> tracking_;
  int phase_ = 0;
};

const std::vector<int> kAllLessons = {1, 2, 3, 4, 5, 6, 7};

void Review(Session& session) {
  while (!session.KnowsAll() && session.problems() < kMostProblems) {
    const TechniqueSet weakest = ReviewDraw::Weakest(session.model(), kAllLessons, 0);
    for (int i = 0; i < kReviewSeries; ++i) {
      session.Answer(ReviewDraw::Draw(kAllLessons, weakest).tags);
    }
  }
}

void Even(Session& session) {
  while (!session.KnowsAll() && session.problems() < kMostProblems) {
    session.Answer(TagsOfRows(ReviewDraw::Generate(Random::Range(2, 8))));
  }
}

struct Outcome {
  int afterLessons = 0;  // problems the lessons took
  int total = 0;         // problems until every technique was known, the lessons included
  Tracking lessonsTracking;
  Tracking tracking;           // after the lessons
  double finalEstimate = 0.0;  // the mean estimate then
};

Outcome Run(const Learner& learner, uint32_t seed, bool review) {
  Random::InitState(seed);
  Session session(learner, seed);
  session.Lessons();
  Outcome outcome;
  outcome.afterLessons = session.problems();
  session.EndLessons();
  // The two copies part here: the generators' draws differ from now on.
  Random::InitState(seed ^ (review ? 0x5eedu : 0xe7e7u));
  review ? Review(session) : Even(session);
  outcome.total = session.problems();
  outcome.lessonsTracking = session.tracking(0);
  outcome.tracking = session.tracking(1);
  outcome.finalEstimate = session.MeanEstimate();
  return outcome;
}

double Quantile(std::vector<int> values, double q) {
  std::sort(values.begin(), values.end());
  const double at = q * static_cast<double>(values.size() - 1);
  const size_t low = static_cast<size_t>(at);
  const size_t high = std::min(low + 1, values.size() - 1);
  return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

void PrintRow(const char* name, const std::vector<Outcome>& outcomes, bool afterLessonsOnly) {
  std::vector<int> counts;
  Tracking tracking;
  int capped = 0;
  double estimate = 0.0;
  for (const Outcome& outcome : outcomes) {
    estimate += outcome.finalEstimate / static_cast<double>(outcomes.size());
    counts.push_back(afterLessonsOnly ? outcome.total - outcome.afterLessons : outcome.total);
    capped += outcome.total >= kMostProblems;
    tracking.brier += outcome.tracking.brier;
    tracking.estimates += outcome.tracking.estimates;
    tracking.mastered += outcome.tracking.mastered;
    tracking.falseMastered += outcome.tracking.falseMastered;
  }
  std::printf("| %-28s | %7.0f | %7.0f | %7.0f | %6d | %6.3f | %6.1f %% | %6.3f |\n", name,
              Quantile(counts, 0.25), Quantile(counts, 0.5), Quantile(counts, 0.75), capped,
              tracking.brier / static_cast<double>(std::max<long long>(tracking.estimates, 1)),
              100.0 * static_cast<double>(tracking.falseMastered) /
                  static_cast<double>(std::max<long long>(tracking.mastered, 1)),
              estimate);
}

int Main(int argc, char** argv) {
  const int learners = argc > 1 ? std::atoi(argv[1]) : 1000;
  const uint32_t seed = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 19u;
  if (learners < 1) {
    std::fprintf(stderr, "usage: study_learners [LEARNERS >= 1] [SEED]\n");
    return 2;
  }
  std::mt19937 rng(seed);
  std::vector<Outcome> review, even;
  for (int i = 0; i < learners; ++i) {
    const Learner learner = DrawLearner(rng);
    const uint32_t learnerSeed = rng();
    review.push_back(Run(learner, learnerSeed, true));
    even.push_back(Run(learner, learnerSeed, false));
  }
  std::vector<int> saved;
  for (int i = 0; i < learners; ++i) saved.push_back(even[i].total - review[i].total);
  std::printf("%d simulated learners, seed %u; problems until every technique is known\n\n",
              learners, seed);
  std::printf("| %-28s | %7s | %7s | %7s | %6s | %6s | %8s | %6s |\n",
              "strategy (problems counted)", "Q1", "median", "Q3", "capped", "Brier", "false m.",
              "final");
  std::printf(
      "|------------------------------|---------|---------|---------|--------|--------|----------|"
      "--------|\n");
  PrintRow("review (all problems)", review, false);
  PrintRow("even drilling (all problems)", even, false);
  PrintRow("review (after the lessons)", review, true);
  PrintRow("even (after the lessons)", even, true);
  std::vector<int> lessons;
  for (const Outcome& outcome : review) lessons.push_back(outcome.afterLessons);
  Tracking during;
  for (const Outcome& outcome : review) {
    during.brier += outcome.lessonsTracking.brier;
    during.estimates += outcome.lessonsTracking.estimates;
    during.mastered += outcome.lessonsTracking.mastered;
    during.falseMastered += outcome.lessonsTracking.falseMastered;
  }
  std::printf(
      "\nthe lessons themselves: median %.0f problems; estimate during them: Brier %.3f, "
      "false mastery %.1f %%\n",
      Quantile(lessons, 0.5), during.brier / static_cast<double>(during.estimates),
      100.0 * static_cast<double>(during.falseMastered) /
          static_cast<double>(std::max<long long>(during.mastered, 1)));
  std::printf("even minus review, per learner: Q1 %.0f, median %.0f, Q3 %.0f problems\n",
              Quantile(saved, 0.25), Quantile(saved, 0.5), Quantile(saved, 0.75));
  std::vector<int> reviewAfter, evenAfter;
  for (int i = 0; i < learners; ++i) {
    reviewAfter.push_back(review[i].total - review[i].afterLessons);
    evenAfter.push_back(even[i].total - even[i].afterLessons);
  }
  std::printf("median problems after the lessons: review %.0f, even %.0f (%.0f %% fewer)\n",
              Quantile(reviewAfter, 0.5), Quantile(evenAfter, 0.5),
              100.0 * (1.0 - Quantile(reviewAfter, 0.5) / std::max(Quantile(evenAfter, 0.5), 1.0)));
  return 0;
}

}  // namespace
}  // namespace zorvella::coach

int main(int argc, char** argv) { return zorvella::coach::Main(argc, argv); }
