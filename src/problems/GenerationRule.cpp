/*
 * Draws, judges and enumerates problems under one rule. Generate, PlaceRows and ForEachAdmitted
 * place rows through Number::UpdateSum, which fills in the totals and digit flags that CheckRow
 * and the entry check read. Counters belong to one attempt or one judgement: CheckRow updates them
 * row by row and CheckProblem reads them at the end.
 */
#include "problems/GenerationRule.h"

#include <limits>
#include <stdexcept>

namespace zorvella::LessonProblem {

bool GenerationRule::CheckRow(const Number& row, RuleCounters& counters) const {
  // The limit is exclusive: with maxval 100, a total of 99 passes and 100 is refused.
  if (maxval && row.sumValue >= *maxval) return false;
  if (!entryCheck) return true;
  for (const int32_t entry : row.digitOperations) {
    // A refusal leaves the counters partly updated, so callers drop them with the attempt.
    if (!entryCheck(entry, counters)) return false;
  }
  return true;
}

bool GenerationRule::CheckProblem(const RuleCounters& counters) const {
  return !problemCheck || problemCheck(counters);
}

bool GenerationRule::HasCancellingPair(const std::vector<Number>& rows) {
  for (size_t a = 0; a < rows.size(); ++a) {
    for (size_t b = a; b < rows.size(); ++b) {
      if (rows[a].value + rows[b].value == 0) return true;
    }
  }
  return false;
}

// Judges the flags as stored, so the rows must have been through UpdateSum; after SetValue alone
// every entry is still NOSHIFT.
bool GenerationRule::Admits(const std::vector<Number>& rows) const {
  if (static_cast<int>(rows.size()) != this->rows) return false;
  int32_t total = 0;
  RuleCounters counters;
  for (size_t j = 0; j < rows.size(); ++j) {
    const Number& row = rows[j];
    const bool mustAdd = j == 0 || allAdded;
    if ((mustAdd && row.isSign) || row.valDigitNum < mindigit || row.valDigitNum > maxdigit ||
        static_cast<int>(row.digitOperations.size()) != maxdigit + 1) {
      return false;
    }
    if (row.sumValue != total + row.value || row.sumValue < 0) return false;
    total = row.sumValue;
    if (j > 0 && !CheckRow(row, counters)) return false;
  }
  return CheckProblem(counters) && !(cancelCheck && HasCancellingPair(rows));
}

std::vector<Number> GenerationRule::Generate(GenerationStats* stats) const {
  if (rows < 1) throw std::invalid_argument("GenerationRule: a problem has at least one row");
  // Sizes that can never meet the rule would make the loop run forever.
  if (rows == 1 && !CheckProblem(RuleCounters{})) {
    throw std::invalid_argument("GenerationRule: the rule counts rows after the first");
  }
  if (rows > 1 && maxval && *maxval <= 0) {
    throw std::invalid_argument("GenerationRule: running totals are never below 0");
  }
  // Otherwise a total past the 32-bit range would end a draw only now and then, by chance.
  if (maxdigit >= 1 && maxdigit <= Number::MAX_DIGITS) {
    int64_t widestRow = 1;
    for (int i = 0; i < maxdigit; ++i) widestRow *= 10;
    // For nine digits, two rows reach at most 1,999,999,998 and pass; three could reach
    // 2,999,999,997 and throw. Digit counts outside this block are refused by GenerateNumber.
    if (rows * (widestRow - 1) > std::numeric_limits<int32_t>::max()) {
      throw std::invalid_argument("GenerationRule: these rows can total more than 32 bits hold");
    }
  }
  std::vector<Number> problem(static_cast<size_t>(rows));
  for (;;) {
    if (stats) ++stats->attempts;
    // Fresh counters for each attempt keep counts from an abandoned one out of the next.
    RuleCounters counters;
    problem[0].GenerateNumber(mindigit, maxdigit, false);
    problem[0].UpdateSum(0);
    if (stats) ++stats->rowDraws;

    bool restart = false;
    for (size_t j = 1; j < problem.size() && !restart; ++j) {
      Number& row = problem[j];
      const int lastsum = problem[j - 1].sumValue;
      do {
        if (allAdded) {
          row.GenerateNumber(mindigit, maxdigit, false);
        } else {
          row.GenerateNumber(mindigit, maxdigit);
        }
        // An added row is accepted after any total, so redrawing ends once a plus sign comes up.
        // Refused draws are not counted, because CheckRow runs after this loop.
        if (stats) ++stats->rowDraws;
      } while (!row.UpdateSum(lastsum));
      restart = !CheckRow(row, counters);
    }
    if (restart || !CheckProblem(counters)) continue;
    if (cancelCheck && HasCancellingPair(problem)) continue;
    return problem;
  }
}

std::optional<std::vector<Number>> GenerationRule::PlaceRows(std::span<const int32_t> values,
                                                             int maxdigit) {
  std::vector<Number> placed(values.size());
  int32_t total = 0;
  for (size_t j = 0; j < values.size(); ++j) {
    placed[j].SetValue(values[j], maxdigit);
    // The values 3 and -5 give totals 3 and then -2, so the whole placement is dropped.
    if (!placed[j].UpdateSum(total)) return std::nullopt;
    total = placed[j].sumValue;
  }
  return placed;
}

void GenerationRule::ForEachAdmitted(
    const std::function<void(const std::vector<Number>&)>& visit) const {
  std::vector<Number> placed(static_cast<size_t>(rows));
  std::vector<int32_t> magnitudes;
  for (int digits = mindigit; digits <= maxdigit; ++digits) {
    int low = 1;
    for (int i = 1; i < digits; ++i) low *= 10;
    for (int m = low; m < low * 10; ++m) magnitudes.push_back(m);
  }
  std::function<void(int, int)> place = [&](int j, int total) {
    if (j == rows) {
      // The visitor gets a reference to the working buffer, which later placements overwrite, so
      // it must copy rows it wants to keep.
      if (Admits(placed)) visit(placed);
      return;
    }
    for (const int32_t m : magnitudes) {
      for (const int32_t v : {m, -m}) {
        if (v < 0 && (j == 0 || allAdded)) continue;
        Number& row = placed[static_cast<size_t>(j)];
        row.SetValue(v, maxdigit);
        if (!row.UpdateSum(total)) continue;
        place(j + 1, row.sumValue);
      }
    }
  };
  place(0, 0);
}

}  // namespace zorvella::LessonProblem
