// Simulated learners: is the "ready" mark of a grade exam level calibrated? Of the learners the
// estimate marks ready (a pass estimate of 0.8 or more), do at least 80 % pass their next paper?
//
//   build/release/bench/study_exam_readiness [LEARNERS] [SEED]   (defaults: 2000 learners, seed 23)
//
// The learner model. Each learner has, for every technique, a hidden state (known or not) and a
// learning rate, one slip and one guess rate, and a true pace in seconds a row, all drawn from
// the ranges below (so the application's model, with its fixed slip and guess, is not the
// learners' own). A problem is answered right with probability 1 - slip when every technique it
// takes is known, and with the guess rate otherwise; after it, each unknown technique it took
// becomes known with its learning rate. One answer takes pace x rows x a lognormal spread. The
// learner practises a drawn number of the lessons' problems (lessons 2 to 14, evenly: a
// multiplication or a division is as many rows as its planned steps), every answer going into
// the application's mastery model and the day's totals, as the application records them. Then
// the estimate is taken for one level of the exam menu (the League's 15級-6級, the Federation's
// abacus paper 10級-3級 and its mental paper 10級-7級, evenly), and the learner sits a fresh paper
// of it: each section's problems in order until its time (or the paper's) runs out, marked by
// the body's rule. The table groups the learners by their estimate; below it, the ready ones
// and the Brier score of the estimate against the pass (and of the overall pass rate, for
// comparison).
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "coach/Mastery.h"
#include "coach/ReviewDraw.h"
#include "coach/TechniqueTags.h"
#include "coach/ProductPlan.h"
#include "exams/ExamMenuWindow.h"
#include "exams/ExamReadiness.h"
#include "platform/Random.h"
#include "problems/ExamMarking.h"
#include "problems/ExamPaper.h"
#include "problems/ProductLesson.h"

namespace zorvella::exams {
namespace {

using coach::kTechniqueCount;
using coach::TechniqueSet;

constexpr double kKnownAtStart[] = {0.0, 0.4};
constexpr double kLearnRate[] = {0.02, 0.2};
constexpr double kSlip[] = {0.02, 0.12};
constexpr double kGuess[] = {0.02, 0.2};
constexpr double kSecondsPerRow[] = {1.5, 9.0};
constexpr double kPaceSpread = 0.3;  // sd of the log of one answer's time against the pace
constexpr int kPractice[] = {20, 800};
constexpr int kPracticePerDay = 40;

struct Learner {
  std::array<bool, kTechniqueCount> known{};
  std::array<double, kTechniqueCount> learn{};
  double slip = 0.0;
  double guess = 0.0;
  double pace = 0.0;
};

class Simulation {
 public:
  explicit Simulation(uint32_t seed) : rng_(seed) {}

  double Uniform(const double (&range)[2]) {
    return std::uniform_real_distribution<double>(range[0], range[1])(rng_);
  }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  Learner Draw() {
    Learner learner;
    const double knownAtStart = Uniform(kKnownAtStart);
    for (int t = 0; t < kTechniqueCount; ++t) {
      learner.known[t] = Chance(knownAtStart);
      learner.learn[t] = Uniform(kLearnRate);
    }
    learner.slip = Uniform(kSlip);
    learner.guess = Uniform(kGuess);
    learner.pace = Uniform(kSecondsPerRow);
    return learner;
  }

  double AnswerSeconds(const Learner& learner, size_t rows) {
    return learner.pace * static_cast<double>(rows) *
           std::exp(std::normal_distribution<double>(0.0, kPaceSpread)(rng_));
  }

  bool Right(const Learner& learner, const TechniqueSet& takes) {
    bool allKnown = true;
    for (int t = 0; t < kTechniqueCount; ++t)
      allKnown = allKnown && (!takes[t] || learner.known[t]);
    return Chance(allKnown ? 1.0 - learner.slip : learner.guess);
  }

  // Practice on the lessons' problems, recorded as the application records answers.
  void Practise(Learner& learner, coach::MasteryModel& model, Progress& record) {
    const int problems = std::uniform_int_distribution<int>(kPractice[0], kPractice[1])(rng_);
    for (int p = 0; p < problems; ++p) {
      if (p % kPracticePerDay == 0) {
        record.days.emplace_back();
        record.days.back().day = p / kPracticePerDay;
      }
      const int lesson = std::uniform_int_distribution<int>(2, 14)(rng_);
      coach::ProblemTags tags;
      size_t rows = 0;
      if (const LessonProblem::ProductLessonRule* rule = LessonProblem::ProductLessonOf(lesson)) {
        coach::ProductPlan plan;
        if (!coach::ProductPlanner::Plan(rule->Draw(), plan)) continue;
        std::array<int32_t, coach::ProblemPath::kMaxRows> planRows{};
        rows = static_cast<size_t>(plan.Rows(planRows));
        tags = coach::TagsOfProductPlan(plan);
      } else {
        const std::vector<LessonProblem::Number> drawn = coach::ReviewDraw::Generate(lesson);
        rows = drawn.size();
        tags = coach::TagsOfRows(drawn);
      }
      const TechniqueSet takes = tags.Set();
      const bool right = Right(learner, takes);
      const double seconds = AnswerSeconds(learner, rows);
      model.Update({takes, right, false, coach::IsSlowAnswer(seconds, tags.digits)});
      DayProgress& day = record.days.back();
      ++day.problems;
      day.right += right;
      day.seconds += static_cast<int32_t>(std::lround(seconds));
      for (int t = 0; t < kTechniqueCount; ++t) {
        if (takes[t] && !learner.known[t]) learner.known[t] = Chance(learner.learn[t]);
      }
    }
  }

  // Sits a fresh paper: sections in order, each problem while its time lasts.
  bool Sit(const Learner& learner, const ExamFormat& format) {
    const ExamPaper paper = DrawPaper(format, rng_());
    PaperAnswers answers;
    double paperLeft = format.seconds;
    for (const ExamSection& section : paper.sections) {
      double left = section.format->seconds > 0 ? section.format->seconds : paperLeft;
      answers.emplace_back();
      for (const ExamProblem& problem : section.problems) {
        const ProblemWork work = WorkOf(problem);
        left -= AnswerSeconds(learner, static_cast<size_t>(work.rows));
        if (left < 0) break;
        const bool right = Right(learner, work.takes);
        answers.back().push_back(right ? problem.answer : problem.answer + 1);
      }
      if (section.format->seconds == 0) paperLeft = std::max(left, 0.0);
    }
    return MarkPaper(paper, answers).passed;
  }

 private:
  std::mt19937 rng_;
};

int Run(int learners, uint32_t seed) {
  Random::InitState(seed);
  Simulation simulation(seed);
  const std::vector<const ExamFormat*> levels = ExamMenuWindow::OfferedFormats();
  constexpr int kBins = 10;
  std::array<int, kBins> count{};
  std::array<int, kBins> passed{};
  std::array<double, kBins> estimated{};
  int ready = 0;
  int readyPassed = 0;
  int readyProducts = 0;  // of them, on a paper with multiplication or division
  int readyProductsPassed = 0;
  int allPassed = 0;
  double brier = 0.0;
  std::vector<std::pair<double, bool>> outcomes;
  for (int i = 0; i < learners; ++i) {
    Learner learner = simulation.Draw();
    coach::MasteryModel model;
    Progress record;
    simulation.Practise(learner, model, record);
    const ExamFormat& format = *levels[i % levels.size()];
    const double estimate =
        PassEstimate(format, model, SecondsPerRow(record).value_or(0.0)).value_or(0.0);
    const bool pass = simulation.Sit(learner, format);
    const int bin = std::min(kBins - 1, static_cast<int>(estimate * kBins));
    ++count[bin];
    passed[bin] += pass;
    estimated[bin] += estimate;
    if (estimate >= kReadyEstimate) {
      ++ready;
      readyPassed += pass;
      if (format.NeedsMultiplication()) {
        ++readyProducts;
        readyProductsPassed += pass;
      }
    }
    allPassed += pass;
    brier += (estimate - pass) * (estimate - pass);
    outcomes.emplace_back(estimate, pass);
  }
  const double baseRate = static_cast<double>(allPassed) / learners;
  double baseBrier = 0.0;
  for (const auto& [estimate, pass] : outcomes) baseBrier += (baseRate - pass) * (baseRate - pass);

  std::printf(
      "%d learners, seed %u, levels: the League's 15-6 kyu, the Federation's 10-3 and the mental "
      "paper's 10-7\n\n",
      learners, seed);
  std::printf("%-12s %9s %14s %10s\n", "estimate", "learners", "mean estimate", "passed");
  for (int b = 0; b < kBins; ++b) {
    if (count[b] == 0) continue;
    std::printf("%.1f - %.1f    %9d %14.3f %9.1f%%\n", b / double(kBins), (b + 1) / double(kBins),
                count[b], estimated[b] / count[b], 100.0 * passed[b] / count[b]);
  }
  std::printf("\nmarked ready (estimate >= %.1f): %d learners, %.1f%% passed their next paper\n",
              kReadyEstimate, ready, ready > 0 ? 100.0 * readyPassed / ready : 0.0);
  std::printf("  of them on a paper with multiplication or division: %d, %.1f%% passed\n",
              readyProducts, readyProducts > 0 ? 100.0 * readyProductsPassed / readyProducts : 0.0);
  std::printf(
      "Brier score of the estimate: %.4f (the overall pass rate %.3f as the estimate: %.4f)\n",
      brier / learners, baseRate, baseBrier / learners);
  return 0;
}

}  // namespace
}  // namespace zorvella::exams

int main(int argc, char** argv) {
  const int learners = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
  const uint32_t seed = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 23;
  return zorvella::exams::Run(learners, seed);
}
