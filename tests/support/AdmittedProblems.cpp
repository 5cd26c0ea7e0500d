#include "AdmittedProblems.h"

#include <functional>

namespace zorvella {

using LessonProblem::GenerationRule;
using LessonProblem::Number;

std::set<ProblemValues> EnumerateAdmitted(const GenerationRule& rule) {
  std::set<ProblemValues> admitted;
  std::vector<Number> rows(rule.rows);
  ProblemValues values(rule.rows);
  std::vector<int32_t> magnitudes;
  for (int digits = rule.mindigit; digits <= rule.maxdigit; ++digits) {
    int low = 1;
    for (int i = 1; i < digits; ++i) low *= 10;
    for (int m = low; m < low * 10; ++m) magnitudes.push_back(m);
  }
  std::function<void(int, int)> place = [&](int j, int total) {
    if (j == rule.rows) {
      if (rule.Admits(rows)) admitted.insert(values);
      return;
    }
    for (const int32_t m : magnitudes) {
      for (const int32_t v : {m, -m}) {
        if (v < 0 && (j == 0 || rule.allAdded)) continue;
        rows[j].SetValue(v, rule.maxdigit);
        if (!rows[j].UpdateSum(total)) continue;
        values[j] = v;
        place(j + 1, rows[j].sumValue);
      }
    }
  };
  place(0, 0);
  return admitted;
}

}  // namespace zorvella
