/*
 * Finds the techniques a learner is weakest in and redraws random lesson problems until one uses
 * at least one of them. Weakest ranks what the open lessons teach by the mastery model's
 * estimates. Draw takes the resulting set, narrows the open lessons to those that can use it and
 * compares each new problem's tags with it. A lesson with a product rule gives a planned
 * multiplication or division; the others give rows through Generate.
 */
#include "coach/ReviewDraw.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/Random.h"
#include "problems/CreateProblem.h"
#include "problems/ProductLesson.h"

namespace zorvella::coach {

namespace {

using LessonProblem::CreateProblem;

bool Teaches(std::span<const int> openLessons, TechniqueId technique) {
  return std::any_of(openLessons.begin(), openLessons.end(),
                     [technique](int lesson) { return ReviewDraw::LessonUses(lesson, technique); });
}

}  // namespace

// The group's first lesson is the only bound. TenPlus3 belongs to FriendsOf10, first drilled in
// lesson 5, so lesson 4 gives false and lesson 5 or any later one gives true.
bool ReviewDraw::LessonUses(int lesson, TechniqueId technique) {
  return lesson >= GroupOf(technique).firstLesson;
}

TechniqueSet ReviewDraw::Weakest(const MasteryModel& model, std::span<const int> openLessons,
                                 int32_t day, int count) {
  std::vector<int> taught;
  for (const Technique& technique : Techniques()) {
    if (Teaches(openLessons, technique.id)) taught.push_back(IndexOf(technique.id));
  }
  std::array<double, kTechniqueCount> known{};
  for (const int i : taught) known[static_cast<size_t>(i)] = model.KnownOn(i, day);
  // Equal estimates fall back to the older lastSeen and then to the lower index, so no two
  // techniques tie and the choice is repeatable. With estimates 0.4, 0.2, 0.4 and lastSeen 9, 5,
  // 3, a count of 2 keeps the second and the third.
  const auto weaker = [&model, &known](int a, int b) {
    const double x = known[static_cast<size_t>(a)];
    const double y = known[static_cast<size_t>(b)];
    if (x != y) return x < y;
    const int32_t seenA = model.At(a).lastSeen;
    const int32_t seenB = model.At(b).lastSeen;
    if (seenA != seenB) return seenA < seenB;
    return a < b;
  };
  // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
  const size_t kept = std::min(taught.size(), static_cast<size_t>(std::max(count, 0)));
  std::partial_sort(taught.begin(), taught.begin() + static_cast<std::ptrdiff_t>(kept),
                    taught.end(), weaker);
  TechniqueSet weakest;
  for (size_t i = 0; i < kept; ++i) weakest.set(taught[i]);
  return weakest;
}

std::vector<LessonProblem::Number> ReviewDraw::Generate(int lesson) {
  switch (lesson) {
    case 2:
      return CreateProblem::CreateLesson2();
    case 3:
      return CreateProblem::CreateLesson3();
    case 4:
      return CreateProblem::CreateLesson4();
    case 5:
      return CreateProblem::CreateLesson5();
    case 6:
      return CreateProblem::CreateLesson6();
    case 7:
      return CreateProblem::CreateLesson7();
    default:
      throw std::out_of_range("no lesson of rows " + std::to_string(lesson));
  }
}

ReviewDraw::Problem ReviewDraw::Draw(std::span<const int> openLessons,
                                     const TechniqueSet& weakest) {
  std::vector<int> drawable;
  std::vector<int> candidates;
  for (const int lesson : openLessons) {
    if (lesson < 2 || (lesson > 7 && LessonProblem::ProductLessonOf(lesson) == nullptr)) continue;
    drawable.push_back(lesson);
    for (int i = 0; i < kTechniqueCount; ++i) {
      if (weakest[i] && LessonUses(lesson, static_cast<TechniqueId>(i))) {
        candidates.push_back(lesson);
        // One match is enough: without the break a lesson would be listed once per weak technique
        // and picked more often.
        break;
      }
    }
  }
  if (drawable.empty())
    throw std::invalid_argument("a review needs an open lesson after the first");
  if (candidates.empty()) candidates = drawable;
  Problem problem;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    problem.lesson = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    if (const auto* rule = LessonProblem::ProductLessonOf(problem.lesson)) {
      // One Problem is refilled on every draw, so rows left by an earlier draw from a row lesson
      // must go.
      problem.rows.clear();
      problem.product = rule->Draw();
      if (!ProductPlanner::Plan(*problem.product, problem.plan)) continue;
      problem.tags = TagsOfProductPlan(problem.plan);
    } else {
      problem.product.reset();
      problem.rows = Generate(problem.lesson);
      problem.tags = TagsOfRows(problem.rows);
    }
    if ((problem.tags.Set() & weakest).any()) return problem;
  }
  problem.targeted = false;
  return problem;
}

}  // namespace zorvella::coach
