/*
 * Gathers the distinct problems a generation rule admits by keeping only the value of each row;
 * problems whose rows agree in value count once.
 */
#include "AdmittedProblems.h"

#include <utility>

namespace zorvella {

using LessonProblem::GenerationRule;
using LessonProblem::Number;

std::set<ProblemValues> EnumerateAdmitted(const GenerationRule& rule) {
  std::set<ProblemValues> admitted;
  rule.ForEachAdmitted([&admitted](const std::vector<Number>& rows) {
    ProblemValues values;
    for (const Number& row : rows) values.push_back(row.value);
    admitted.insert(std::move(values));
  });
  return admitted;
}

}  // namespace zorvella
