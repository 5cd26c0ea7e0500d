// Simulated learners unlike the tracer: does the review, aimed by the estimate read from the
// beads with forgetting, teach every technique sooner than simpler ways of choosing problems,
// and does its estimate follow what the learner knows?
//
//   build/release/bench/study_learners [LEARNERS] [SEEDS]   (defaults: 1000 learners, 3 seeds)
//
// Written down before the first run; the figures are whatever came out.
//
// Primary outcome: the share of learners who know every technique after a budget of 50
// problems past the lessons, for the review aimed by the estimate from the beads with
// forgetting ("review, beads") against each other way of choosing those 50 problems. Reported
// as the paired difference (same learner, same state at the end of the lessons, same random
// stream afterwards) with a 95 % bootstrap interval (2000 resamples of learners), per seed.
//
// Secondary outcomes: among learners who did not know every technique when the lessons ended,
// the problems until they did (capped at 600 past the lessons; the capped share is given),
// paired mean difference with its bootstrap interval; for each tracer at the end of the budget,
// pooled over the five ways: the correlation between estimate and truth (over every learner and
// technique, and the mean of the per-technique correlations), and the calibration of
// "mastered" (of the estimates at 0.95 or more, the share whose technique is truly known).
//
// Targets set beforehand: correlation 0.8 or more, "mastered" right for 90 % or more, and the
// review ahead of every baseline on the primary outcome with an interval that excludes zero.
//
// Learners: 1000 a seed, seeds 19, 20 and 21. Each has a hidden state per technique (known or
// not) and these parameters, drawn per learner from stated ranges (no published fit of soroban
// techniques exists that this study could use; the slip and guess ranges stay inside the bounds
// commonly put on fitted knowledge-tracing parameters, slip below 0.1 and guess below 0.3 a
// step, and the rest are stated guesses):
// - known at the start: each technique with a chance of 0 to 0.3;
// - a slip per digit entered, 0.01 to 0.04 (a problem of ten digits goes wrong 10-34 % of the
//   time), seen and set back with a chance of 0.3 to 0.8, else the answer is wrong;
// - a row of an unknown technique made right anyway by trying the taught moves, 0.05 to 0.25,
//   or reached another way round the beads, 0.1; else a wrong move (set back as slips are,
//   then one more try);
// - a one-digit row (after the first) worked in the head and its total set in one go, 0.1 to
//   0.6: mental arithmetic, right, and no practice of the technique;
// - Hint tapped on a practice or review problem, 0 to 0.6: the coach then lights every move,
//   which the learner follows without a slip;
// - learning by doing: an unknown technique whose moves the learner made unaided becomes known
//   with a chance of 0.05 to 0.3 (each technique 0.5 to 1.5 times the learner's rate), made on
//   the light with 0 to 0.3 of that chance, not made at all (in the head, another way) never;
// - forgetting: each known technique is forgotten with a chance of 0.005 to 0.03 for every
//   day it goes unused;
// - 10 to 40 problems a day, 1 to 3 days apart.
//
// Every problem is entered on a simulated board: each change of its value goes through the
// application's EntryWatch as the app would see it (moves one by one, lit or not, a jump, a
// detour, a wrong bead set back), and the application's own code turns it into evidence.
//
// The lessons first, as the application asks for them: lesson 1's numbers, then for lessons 2
// to 7 practice series of five until five are perfect and a test of ten until one is passed
// (60 series at most each), hints only in the practice. Then the same learner in the same state
// goes on in five ways, each drawing from one pool of each lesson's own problems:
// - lesson 7 only, what a child who has finished would do;
// - round robin: the next technique in turn, a problem that takes it;
// - the count rule: the three techniques with the fewest right answers;
// - "review, today": the review's aim on the answer-only tracer without forgetting;
// - "review, beads": the review's aim on the tracer fed by the beads, with forgetting.
// The aimed ways draw alike: one of the aimed techniques at random, then a problem that takes
// it. Both tracers, and the counts, see every problem of every way.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "coach/EntryWatch.h"
#include "coach/Mastery.h"
#include "coach/MoveEvidence.h"
#include "coach/MovePlanner.h"
#include "coach/ReviewDraw.h"
#include "coach/TechniqueTags.h"
#include "platform/Random.h"

namespace zorvella::coach {
namespace {

using LessonProblem::Number;

constexpr int kBudget = 50;
constexpr int kMostAfterLessons = 600;
constexpr int kPoolPerLesson = 1500;
constexpr int kMostSeries = 60;
constexpr int kBootstrap = 2000;
constexpr int32_t kFirstDay = 20000;
constexpr double kOtherRoute = 0.1;  // an unknown row's total reached another way
const std::vector<int> kAllLessons = {1, 2, 3, 4, 5, 6, 7};

// One problem of a lesson, with everything a simulated hand needs to enter it.
struct PoolProblem {
  std::vector<int32_t> values;
  std::vector<Number> rows;  // none for lesson 1's numbers to set
  std::vector<RowPlan> plans;
  std::vector<int32_t> starts;  // the board before each row
  std::vector<TechniqueSet> rowTags;
  TechniqueSet tags;
};

struct Pool {
  std::array<std::vector<PoolProblem>, 8> lessons;
  std::array<std::vector<const PoolProblem*>, kTechniqueCount> taking;  // lessons 2 to 7
};

PoolProblem Prepare(std::vector<int32_t> values, std::vector<Number> rows) {
  PoolProblem problem;
  problem.values = std::move(values);
  problem.rows = std::move(rows);
  int32_t board = 0;
  for (size_t r = 0; r < problem.values.size(); ++r) {
    RowPlan plan;
    MovePlanner::PlanRow(board, problem.values[r], plan);
    problem.starts.push_back(board);
    problem.plans.push_back(plan);
    board = plan.total;
    const TechniqueSet set = problem.rows.empty() ? TagsOfSetting(problem.values[r]).Set()
                                                  : TagsOfRow(problem.rows[r]).Set();
    problem.rowTags.push_back(set);
    problem.tags |= set;
  }
  return problem;
}

Pool BuildPool(uint32_t seed) {
  Random::InitState(seed);
  Pool pool;
  for (int i = 0; i < kPoolPerLesson; ++i) {
    const int32_t number = Random::Range(11, 100);
    pool.lessons[1].push_back(Prepare({number}, {}));
  }
  for (int lesson = 2; lesson <= 7; ++lesson) {
    for (int i = 0; i < kPoolPerLesson; ++i) {
      std::vector<Number> rows = ReviewDraw::Generate(lesson);
      std::vector<int32_t> values;
      for (const Number& row : rows) values.push_back(row.value);
      pool.lessons[lesson].push_back(Prepare(std::move(values), std::move(rows)));
    }
  }
  for (int lesson = 2; lesson <= 7; ++lesson) {
    for (const PoolProblem& problem : pool.lessons[lesson]) {
      for (int t = 0; t < kTechniqueCount; ++t) {
        if (problem.tags[t]) pool.taking[t].push_back(&problem);
      }
    }
  }
  return pool;
}

struct Traits {
  double slipPerDigit, noticeSlip, tryRight, mental, hint, learn, litLearn, forget;
  int perDay;
  std::array<double, kTechniqueCount> learnOf{};
};

using Uniform = std::uniform_real_distribution<double>;

// The learner as the simulation knows them, and the tracers and counts that watch them.
struct State {
  Traits traits{};
  std::array<bool, kTechniqueCount> known{};
  std::array<int32_t, kTechniqueCount> lastUsed{};
  int32_t day = kFirstDay;
  int doneToday = 0;
  MasteryModel byAnswer;  // answer only, no forgetting: the review as it was
  MasteryModel byBeads;   // the beads and forgetting
  std::array<int, kTechniqueCount> rightCounts{};
  int problems = 0;
  bool KnowsAll() const {
    return std::all_of(known.begin(), known.end(), [](bool k) { return k; });
  }
};

State DrawLearner(std::mt19937& rng) {
  const auto in = [&rng](double low, double high) { return Uniform(low, high)(rng); };
  State state;
  Traits& t = state.traits;
  const double knownAtStart = in(0.0, 0.3);
  t.slipPerDigit = in(0.01, 0.04);
  t.noticeSlip = in(0.3, 0.8);
  t.tryRight = in(0.05, 0.25);
  t.mental = in(0.1, 0.6);
  t.hint = in(0.0, 0.6);
  t.learn = in(0.05, 0.3);
  t.litLearn = in(0.0, 0.3);
  t.forget = in(0.005, 0.03);
  t.perDay = std::uniform_int_distribution<int>(10, 40)(rng);
  for (int i = 0; i < kTechniqueCount; ++i) {
    state.known[i] = Uniform(0.0, 1.0)(rng) < knownAtStart;
    t.learnOf[i] = std::min(1.0, t.learn * in(0.5, 1.5));
  }
  return state;
}

// Enters one problem on a simulated board, the learner's knowledge deciding each row, and
// feeds both tracers and the counts. Returns whether the answer was right.
class Hand {
 public:
  explicit Hand(std::mt19937& rng) : rng_(rng) {}

  bool Solve(State& s, const PoolProblem& problem, bool hintsAllowed) {
    NextDay(s);
    const bool lit = hintsAllowed && Chance(s.traits.hint);
    watch_.Lay(problem.values, 0);
    error_ = 0;
    std::array<bool, kTechniqueCount> made{};     // moves made unaided
    std::array<bool, kTechniqueCount> madeLit{};  // moves made on the light
    for (size_t r = 0; r < problem.values.size(); ++r) {
      const RowPlan& plan = problem.plans[r];
      const TechniqueSet tags = problem.rowTags[r];
      const bool knownRow = KnowsAll(s, tags);
      const bool oneDigit = r > 0 && std::abs(problem.values[r]) < 10;
      if (lit) {
        Moves(problem.starts[r], plan, true);
        Mark(madeLit, tags);
      } else if (oneDigit && Chance(s.traits.mental)) {
        Show(plan.total, false);
      } else if (knownRow) {
        MovesWithSlips(s, problem.starts[r], plan);
        Mark(made, tags);
      } else {
        TryUnknown(s, problem.starts[r], plan, tags, made);
      }
    }
    const bool right = error_ == 0;
    const bool slow = false;
    const ProblemEvidence evidence =
        EvidenceOf(watch_, problem.rows, problem.values.back(), right, lit, slow);
    s.byBeads.Update(evidence.observations, s.day);
    s.byAnswer.Update({problem.tags, right, lit, slow}, 0);
    for (int i = 0; i < kTechniqueCount; ++i) {
      if (!problem.tags[i]) continue;
      if (right) ++s.rightCounts[i];
      if (made[i] || madeLit[i]) s.lastUsed[i] = s.day;
      if (s.known[i]) continue;
      if (made[i] && Chance(s.traits.learnOf[i])) s.known[i] = true;
      if (madeLit[i] && Chance(s.traits.learnOf[i] * s.traits.litLearn)) s.known[i] = true;
    }
    ++s.problems;
    return right;
  }

 private:
  bool Chance(double p) { return Uniform(0.0, 1.0)(rng_) < p; }

  static bool KnowsAll(const State& s, const TechniqueSet& tags) {
    for (int i = 0; i < kTechniqueCount; ++i) {
      if (tags[i] && !s.known[i]) return false;
    }
    return true;
  }
  static void Mark(std::array<bool, kTechniqueCount>& marks, const TechniqueSet& tags) {
    for (int i = 0; i < kTechniqueCount; ++i) marks[i] = marks[i] || tags[i];
  }

  // A session ends after the learner's problems of the day; the next is 1 to 3 days later, and
  // each day passed may take a known technique that went unused.
  void NextDay(State& s) {
    if (s.doneToday < s.traits.perDay) {
      ++s.doneToday;
      return;
    }
    const int gap = std::uniform_int_distribution<int>(1, 3)(rng_);
    for (int d = 0; d < gap; ++d) {
      for (int i = 0; i < kTechniqueCount; ++i) {
        if (s.known[i] && s.lastUsed[i] != s.day && Chance(s.traits.forget)) s.known[i] = false;
      }
      ++s.day;
    }
    s.doneToday = 1;
  }

  // The board shows `value` plus any error left on it.
  void Show(int32_t value, bool lit) { watch_.Watch(std::max(0, value + error_), lit); }

  void Moves(int32_t start, const RowPlan& plan, bool lit) {
    BoardDigits board = BoardDigits::Of(start);
    for (const BeadMove& move : plan.moves) {
      board.Move(move);
      Show(static_cast<int32_t>(board.Value()), lit);
    }
  }

  // A wrong one-bead on the step's rod: seen and set back, or left on the board.
  bool Slip(State& s, int32_t at, int rod) {
    const int32_t place = static_cast<int32_t>(std::pow(10, rod));
    const int32_t wrong = BoardDigits::Of(at).ones(rod) < 4 ? place : -place;
    Show(at + wrong, false);
    if (Chance(s.traits.noticeSlip)) {
      Show(at, false);
      return false;
    }
    error_ += wrong;
    return true;
  }

  void MovesWithSlips(State& s, int32_t start, const RowPlan& plan) {
    BoardDigits board = BoardDigits::Of(start);
    for (int st = 0; st < plan.stepCount; ++st) {
      const CoachStep& step = plan.steps[static_cast<size_t>(st)];
      if (Chance(s.traits.slipPerDigit)) Slip(s, static_cast<int32_t>(board.Value()), step.rod);
      for (int m = step.firstMove; m < step.firstMove + step.moveCount; ++m) {
        board.Move(plan.moves[m]);
        Show(static_cast<int32_t>(board.Value()), false);
      }
    }
  }

  // A row the learner does not know: the taught moves tried (right by luck, or another way
  // round the beads), or a wrong bead, which may be seen and set back for one more try.
  void TryUnknown(State& s, int32_t start, const RowPlan& plan, const TechniqueSet& tags,
                  std::array<bool, kTechniqueCount>& made) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      const double u = Uniform(0.0, 1.0)(rng_);
      if (u < s.traits.tryRight) {
        Moves(start, plan, false);
        Mark(made, tags);
        return;
      }
      if (u < s.traits.tryRight + kOtherRoute) {
        Show(plan.total + 1, false);
        Show(plan.total, false);
        return;
      }
      if (Slip(s, start, plan.steps[0].rod)) break;
    }
    // The row ends wrong, and the rest of it goes on from the wrong board.
    if (error_ == 0) error_ = 1;
    Moves(start, plan, false);
  }

  std::mt19937& rng_;
  EntryWatch watch_;
  int32_t error_ = 0;
};

enum Way { kLesson7, kRoundRobin, kCountRule, kReviewToday, kReviewBeads, kWays };
constexpr const char* kWayNames[kWays] = {"lesson 7 only", "round robin", "count rule",
                                          "review, today", "review, beads"};

const PoolProblem& Any(const std::vector<PoolProblem>& problems, std::mt19937& rng) {
  return problems[std::uniform_int_distribution<size_t>(0, problems.size() - 1)(rng)];
}

const PoolProblem& Aimed(const Pool& pool, const TechniqueSet& aim, std::mt19937& rng) {
  std::vector<int> aimed;
  for (int i = 0; i < kTechniqueCount; ++i) {
    if (aim[i] && !pool.taking[i].empty()) aimed.push_back(i);
  }
  if (aimed.empty()) return Any(pool.lessons[7], rng);
  const auto& taking =
      pool.taking[aimed[std::uniform_int_distribution<size_t>(0, aimed.size() - 1)(rng)]];
  return *taking[std::uniform_int_distribution<size_t>(0, taking.size() - 1)(rng)];
}

TechniqueSet FewestRight(const State& s) {
  std::array<int, kTechniqueCount> order{};
  for (int i = 0; i < kTechniqueCount; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&s](int a, int b) { return s.rightCounts[a] < s.rightCounts[b]; });
  TechniqueSet set;
  for (int i = 0; i < ReviewDraw::kWeakCount; ++i) set.set(order[i]);
  return set;
}

const PoolProblem& Next(Way way, const State& s, const Pool& pool, int n, std::mt19937& rng) {
  switch (way) {
    case kLesson7:
      return Any(pool.lessons[7], rng);
    case kRoundRobin:
      return Aimed(pool, TechniqueSet().set(n % kTechniqueCount), rng);
    case kCountRule:
      return Aimed(pool, FewestRight(s), rng);
    case kReviewToday:
      return Aimed(pool, ReviewDraw::Weakest(s.byAnswer, kAllLessons, 0), rng);
    case kReviewBeads:
    case kWays:
      break;
  }
  return Aimed(pool, ReviewDraw::Weakest(s.byBeads, kAllLessons, s.day), rng);
}

void Lessons(State& s, const Pool& pool, Hand& hand, std::mt19937& rng) {
  for (int lesson = 1; lesson <= 7; ++lesson) {
    const auto series = [&](int count, bool hints) {
      bool all = true;
      for (int i = 0; i < count; ++i)
        all = hand.Solve(s, Any(pool.lessons[lesson], rng), hints) && all;
      return all;
    };
    for (int perfect = 0, n = 0; perfect < 5 && n < kMostSeries; ++n) perfect += series(5, true);
    for (int n = 0; n < kMostSeries && !series(10, false); ++n) {
    }
  }
}

// What one way came to for one learner.
struct Result {
  bool knowsAllAtBudget = false;
  int untilAll = 0;  // problems past the lessons until every technique was known (capped)
  std::array<bool, kTechniqueCount> truth{};
  std::array<float, kTechniqueCount> byAnswer{}, byBeads{};
};

struct LearnerRun {
  bool doneAtLessons = false;
  std::array<Result, kWays> ways;
};

LearnerRun RunLearner(const Pool& pool, uint32_t seed) {
  std::mt19937 rng(seed);
  State start = DrawLearner(rng);
  Hand lessonsHand(rng);
  Lessons(start, pool, lessonsHand, rng);
  LearnerRun run;
  run.doneAtLessons = start.KnowsAll();
  const uint32_t after = rng();
  for (int w = 0; w < kWays; ++w) {
    State s = start;
    std::mt19937 wayRng(after);
    Hand hand(wayRng);
    Result& result = run.ways[static_cast<size_t>(w)];
    result.untilAll = s.KnowsAll() ? 0 : kMostAfterLessons;
    for (int n = 0; n < kMostAfterLessons; ++n) {
      if (n == kBudget) {
        result.knowsAllAtBudget = s.KnowsAll();
        result.truth = s.known;
        for (int i = 0; i < kTechniqueCount; ++i) {
          result.byAnswer[i] = s.byAnswer.At(i).known;
          result.byBeads[i] = static_cast<float>(s.byBeads.ShownOn(i, s.day));
        }
        if (result.untilAll < kMostAfterLessons) break;
      }
      hand.Solve(s, Next(static_cast<Way>(w), s, pool, n, wayRng), true);
      if (result.untilAll == kMostAfterLessons && s.KnowsAll()) result.untilAll = n + 1;
    }
  }
  return run;
}

// The mean of `values` and its 95 % percentile bootstrap interval over learners.
struct Interval {
  double mean, low, high;
};

Interval Bootstrap(const std::vector<double>& values, uint32_t seed) {
  Interval interval{0.0, 0.0, 0.0};
  if (values.empty()) return interval;
  for (const double v : values) interval.mean += v / static_cast<double>(values.size());
  std::mt19937 rng(seed);
  std::uniform_int_distribution<size_t> pick(0, values.size() - 1);
  std::vector<double> means;
  for (int b = 0; b < kBootstrap; ++b) {
    double sum = 0.0;
    for (size_t i = 0; i < values.size(); ++i) sum += values[pick(rng)];
    means.push_back(sum / static_cast<double>(values.size()));
  }
  std::sort(means.begin(), means.end());
  interval.low = means[static_cast<size_t>(0.025 * kBootstrap)];
  interval.high = means[static_cast<size_t>(0.975 * kBootstrap) - 1];
  return interval;
}

double Correlation(const std::vector<double>& x, const std::vector<double>& y) {
  const double n = static_cast<double>(x.size());
  double mx = 0, my = 0;
  for (size_t i = 0; i < x.size(); ++i) mx += x[i] / n, my += y[i] / n;
  double sxy = 0, sxx = 0, syy = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
    syy += (y[i] - my) * (y[i] - my);
  }
  return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : std::nan("");
}

// How one tracer's estimates at the end of the budget follow the truth, over every way.
void PrintTracer(const char* name, const std::vector<LearnerRun>& runs, bool beads) {
  std::vector<double> estimate, truth;
  std::array<std::vector<double>, kTechniqueCount> perEstimate, perTruth;
  long long mastered = 0, masteredKnown = 0;
  for (const LearnerRun& run : runs) {
    for (const Result& result : run.ways) {
      for (int i = 0; i < kTechniqueCount; ++i) {
        const double e = beads ? result.byBeads[i] : result.byAnswer[i];
        const double t = result.truth[i] ? 1.0 : 0.0;
        estimate.push_back(e);
        truth.push_back(t);
        perEstimate[i].push_back(e);
        perTruth[i].push_back(t);
        if (e >= MasteryParameters::kMastered) {
          ++mastered;
          masteredKnown += result.truth[i];
        }
      }
    }
  }
  double perSum = 0.0;
  int perCount = 0;
  for (int i = 0; i < kTechniqueCount; ++i) {
    const double r = Correlation(perEstimate[i], perTruth[i]);
    if (!std::isnan(r)) perSum += r, ++perCount;
  }
  std::printf("| %-16s | %11.3f | %15.3f | %9.1f %% | %9lld |\n", name,
              Correlation(estimate, truth), perCount > 0 ? perSum / perCount : std::nan(""),
              mastered > 0 ? 100.0 * static_cast<double>(masteredKnown) / mastered : 0.0, mastered);
}

void PrintSeed(uint32_t seed, int learners) {
  const Pool pool = BuildPool(seed);
  std::vector<LearnerRun> runs(static_cast<size_t>(learners));
  std::mt19937 seeds(seed);
  std::vector<uint32_t> learnerSeeds;
  for (int i = 0; i < learners; ++i) learnerSeeds.push_back(seeds());
  const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (size_t i = t; i < runs.size(); i += threads) runs[i] = RunLearner(pool, learnerSeeds[i]);
    });
  }
  for (std::thread& worker : workers) worker.join();

  int doneAtLessons = 0;
  for (const LearnerRun& run : runs) doneAtLessons += run.doneAtLessons;
  std::printf("\nseed %u: %d learners, %d knew every technique when the lessons ended\n\n", seed,
              learners, doneAtLessons);
  std::printf("| %-14s | %8s | %-24s | %9s | %7s | %-24s |\n", "way", "all known",
              "review, beads minus way", "mean until", "capped", "way minus review, beads");
  std::printf(
      "|----------------|----------|--------------------------|-----------|---------|---"
      "-----------------------|\n");
  for (int w = 0; w < kWays; ++w) {
    std::vector<double> primary, until;
    double share = 0.0, untilMean = 0.0;
    int notDone = 0, capped = 0;
    for (const LearnerRun& run : runs) {
      const Result& mine = run.ways[static_cast<size_t>(w)];
      const Result& review = run.ways[kReviewBeads];
      share += mine.knowsAllAtBudget / static_cast<double>(learners);
      primary.push_back(review.knowsAllAtBudget - static_cast<double>(mine.knowsAllAtBudget));
      if (run.doneAtLessons) continue;
      ++notDone;
      untilMean += mine.untilAll;
      capped += mine.untilAll >= kMostAfterLessons;
      until.push_back(mine.untilAll - static_cast<double>(review.untilAll));
    }
    const Interval p = Bootstrap(primary, seed + 1u);
    const Interval u = Bootstrap(until, seed + 2u);
    char primaryText[64], untilText[64];
    std::snprintf(primaryText, sizeof primaryText, "%+.1f %% [%+.1f, %+.1f]", 100 * p.mean,
                  100 * p.low, 100 * p.high);
    std::snprintf(untilText, sizeof untilText, "%+.0f [%+.0f, %+.0f]", u.mean, u.low, u.high);
    std::printf("| %-14s | %6.1f %% | %-24s | %9.0f | %5.1f %% | %-24s |\n", kWayNames[w],
                100 * share, w == kReviewBeads ? "-" : primaryText,
                notDone > 0 ? untilMean / notDone : 0.0,
                notDone > 0 ? 100.0 * capped / notDone : 0.0, w == kReviewBeads ? "-" : untilText);
  }
  std::printf("\n| %-16s | %11s | %15s | %11s | %9s |\n", "tracer", "correlation", "per technique",
              "mastered ok", "mastered");
  std::printf("|------------------|-------------|-----------------|-------------|-----------|\n");
  PrintTracer("answers only", runs, false);
  PrintTracer("beads, forgetting", runs, true);
}

int Main(int argc, char** argv) {
  const int learners = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int seeds = argc > 2 ? std::atoi(argv[2]) : 3;
  if (learners < 2 || seeds < 1) {
    std::fprintf(stderr, "usage: study_learners [LEARNERS >= 2] [SEEDS >= 1]\n");
    return 2;
  }
  std::printf(
      "all known: share knowing every technique after %d problems past the lessons; "
      "minus: paired difference, 95 %% bootstrap interval;\nuntil: problems past the "
      "lessons until every technique is known, learners not done at the lessons' end "
      "(capped at %d)\n",
      kBudget, kMostAfterLessons);
  for (int s = 0; s < seeds; ++s) PrintSeed(19u + static_cast<uint32_t>(s), learners);
  return 0;
}

}  // namespace
}  // namespace zorvella::coach

int main(int argc, char** argv) { return zorvella::coach::Main(argc, argv); }
