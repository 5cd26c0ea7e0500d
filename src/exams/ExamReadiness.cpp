#include "exams/ExamReadiness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "coach/TechniqueTags.h"
#include "problems/ExamOpening.h"

namespace zorvella::exams {
namespace {

using coach::MasteryParameters;
using coach::TechniqueSet;

constexpr int kRecentDays = 14;
constexpr double kPracticeRowsPerProblem = 3.0;
// The level's problems are read from a few papers, and the learner's knowledge drawn this many
// times: the estimate's own noise is then a standard error of 0.025 at most, a fraction of the
// margin between a learner near the ready mark and one well past it.
constexpr int kReferencePapers = 4;
constexpr int kKnowledgeDraws = 400;
constexpr uint64_t kDrawSeed = 0x5eed;

struct SectionSample {
  std::vector<TechniqueSet> problems;  // the techniques each reference problem takes
  double rows = 0.0;                   // the rows of one of its problems, on average
};

std::vector<SectionSample> ReferenceProblems(const ExamFormat& format) {
  std::vector<SectionSample> samples(format.sections.size());
  for (int seed = 1; seed <= kReferencePapers; ++seed) {
    const ExamPaper paper = DrawPaper(format, seed);
    for (size_t s = 0; s < paper.sections.size(); ++s) {
      for (const ExamProblem& problem : paper.sections[s].problems) {
        const ProblemWork work = WorkOf(problem);
        samples[s].problems.push_back(work.takes);
        samples[s].rows += work.rows;
      }
    }
  }
  for (SectionSample& sample : samples) {
    if (!sample.problems.empty()) sample.rows /= static_cast<double>(sample.problems.size());
  }
  return samples;
}

// The chance of a right answer given which techniques are known, by the mastery model's own
// conjunctive rule: every technique it takes known and no slip, or else a guess.
double RightGiven(const TechniqueSet& takes, const TechniqueSet& known) {
  return (takes & ~known).none() ? 1.0 - MasteryParameters::kSlip : MasteryParameters::kGuess;
}

std::vector<double> BinomialPmf(int n, double p) {
  std::vector<double> pmf(n + 1, 0.0);
  pmf[0] = 1.0;
  for (int trial = 0; trial < n; ++trial) {
    for (int k = trial + 1; k > 0; --k) pmf[k] = pmf[k] * (1.0 - p) + pmf[k - 1] * p;
    pmf[0] *= 1.0 - p;
  }
  return pmf;
}

double TailFrom(const std::vector<double>& pmf, int from) {
  double tail = 0.0;
  for (int k = std::max(from, 0); k < static_cast<int>(pmf.size()); ++k) tail += pmf[k];
  return tail;
}

// The problems of each section the time lets the learner answer. A paper timed as a whole is
// spread over its sections in proportion to what each needs.
std::vector<int> Attempts(const ExamFormat& format, const std::vector<SectionSample>& samples,
                          double secondsPerRow) {
  double needed = 0.0;
  for (size_t i = 0; i < samples.size(); ++i)
    needed += format.sections[i].problems * samples[i].rows * secondsPerRow;
  const double share = needed <= format.seconds ? 1.0 : format.seconds / needed;
  std::vector<int> attempts;
  for (size_t i = 0; i < samples.size(); ++i) {
    const SectionFormat& s = format.sections[i];
    const double perProblem = samples[i].rows * secondsPerRow;
    const double fit = s.seconds > 0 ? (perProblem > 0.0 ? s.seconds / perProblem : s.problems)
                                     : s.problems * share;
    const int answered = static_cast<int>(std::clamp(fit, 0.0, static_cast<double>(s.problems)));
    attempts.push_back(std::clamp(answered, 0, s.problems));
  }
  return attempts;
}

}  // namespace

ProblemWork WorkOf(const ExamProblem& problem) {
  if (problem.kind == SectionKind::Mitori) {
    return {coach::TagsOfRows(PlacedRows(problem)).Set(), static_cast<int>(problem.rows.size())};
  }
  coach::ProductPlan plan;
  if (!coach::ProductPlanner::Plan(ProductOf(problem), plan)) return {};
  std::array<int32_t, coach::ProblemPath::kMaxRows> rows{};
  return {coach::TagsOfProductPlan(plan).Set(), plan.Rows(rows)};
}

std::optional<double> SecondsPerRow(const Progress& record) {
  int64_t seconds = 0;
  int64_t problems = 0;
  const int first = std::max(0, static_cast<int>(record.days.size()) - kRecentDays);
  for (size_t d = first; d < record.days.size(); ++d) {
    seconds += record.days[d].seconds;
    problems += record.days[d].problems;
  }
  if (problems <= 0) return std::nullopt;
  return static_cast<double>(seconds) / (problems * kPracticeRowsPerProblem);
}

std::optional<double> PassEstimate(const ExamFormat& format, const coach::MasteryModel& mastery,
                                   double secondsPerRow) {
  if (!std::isfinite(secondsPerRow) || secondsPerRow < 0.0) {
    return std::nullopt;
  }
  const std::vector<SectionSample> samples = ReferenceProblems(format);
  const std::vector<int> attempts = Attempts(format, samples, secondsPerRow);
  PaperRandom random(kDrawSeed);
  double passes = 0.0;
  for (int draw = 0; draw < kKnowledgeDraws; ++draw) {
    TechniqueSet known;
    for (int t = 0; t < coach::kTechniqueCount; ++t) {
      known[t] = random.Between(0, 999'999) < std::lround(mastery.At(t).known * 1'000'000);
    }
    // The paper's points as a distribution, section by section.
    std::vector<double> points(1, 1.0);
    double everySection = 1.0;
    for (size_t s = 0; s < samples.size(); ++s) {
      double right = 0.0;
      for (const TechniqueSet& takes : samples[s].problems) right += RightGiven(takes, known);
      right /= static_cast<double>(samples[s].problems.size());
      const std::vector<double> pmf = BinomialPmf(attempts[s], right);
      const SectionFormat& section = format.sections[s];
      everySection *=
          TailFrom(pmf, (section.passPoints + section.pointsEach - 1) / section.pointsEach);
      std::vector<double> sum(points.size() + attempts[s] * section.pointsEach, 0.0);
      for (size_t have = 0; have < points.size(); ++have) {
        for (int k = 0; k <= attempts[s]; ++k)
          sum[have + k * section.pointsEach] += points[have] * pmf[k];
      }
      points = std::move(sum);
    }
    passes +=
        format.rule == PassRule::EachSection ? everySection : TailFrom(points, format.passPoints);
  }
  return passes / kKnowledgeDraws;
}

std::optional<double> LearnerEstimate(const ExamFormat& format, const coach::ProgressBook& book) {
  const std::optional<double> pace = SecondsPerRow(book.record());
  return pace ? PassEstimate(format, book.model(), *pace) : std::nullopt;
}

}  // namespace zorvella::exams
