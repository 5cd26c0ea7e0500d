#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "problems/Number.h"

namespace zorvella::LessonProblem {

// What one attempt has counted so far; each rule says what its two counters mean.
struct RuleCounters {
  int first = 0;
  int second = 0;
};

// How many attempts and row draws a generation took; for measurement only.
struct GenerationStats {
  int64_t attempts = 0;
  int64_t rowDraws = 0;
};

// One problem generator: the sizes of its rows and the rule that admits a problem. The same
// rule drives the drawing loop and judges a given problem, so what the loop returns is exactly
// what Admits accepts.
//
// An attempt draws row 0 added and every later row with a random sign (or added, for allAdded);
// a later row that would take the total below 0 is drawn again on its own. Every later row is
// then checked (the limit on its total, then each digitOperations entry); a failed row check,
// a failed problem check or a cancelling pair of rows throws the whole attempt away.
struct GenerationRule {
  // Judges one digitOperations entry of a row after the first; false restarts the attempt.
  using EntryCheck = bool (*)(int32_t entry, RuleCounters& counters);
  // Judges the counters after the last row; false restarts the attempt.
  using ProblemCheck = bool (*)(const RuleCounters& counters);

  int rows = 1;
  int mindigit = 1;
  int maxdigit = 1;
  bool allAdded = false;
  // A row after the first whose running total reaches this restarts the attempt.
  std::optional<int32_t> maxval;
  EntryCheck entryCheck = nullptr;      // none: no entry restarts, nothing is counted
  ProblemCheck problemCheck = nullptr;  // none: every complete attempt passes
  bool cancelCheck = false;             // refuse problems in which two rows sum to 0

  // The row check of a placed row after the first.
  bool CheckRow(const Number& row, RuleCounters& counters) const;
  bool CheckProblem(const RuleCounters& counters) const;
  // Whether some row undoes another (a row paired with itself included; no value is 0).
  static bool HasCancellingPair(const std::vector<Number>& rows);

  // Whether the loop could return these rows: sizes, signs, running totals and the rule.
  bool Admits(const std::vector<Number>& rows) const;

  // Draws problems until one is admitted; there is no attempt limit. Throws
  // std::invalid_argument when the sizes are unusable (rows < 1, digits outside 1..9, rows whose
  // total can pass the 32-bit range) or plainly unable to meet the rule (one row where rows
  // after the first must count something, or a limit on the totals of 0 or less).
  std::vector<Number> Generate(GenerationStats* stats = nullptr) const;

  // Calls `visit` with every problem the loop could return (sizes, signs, totals and the
  // rule), row 0 first, in no promised order. For tests and measurements of small rule sets:
  // lesson 4's has 81 570 problems, lesson 7's is far too large.
  void ForEachAdmitted(const std::function<void(const std::vector<Number>&)>& visit) const;

  // Places the given values as rows of one problem, as the loop places drawn ones; none when a
  // running total would go below 0.
  static std::optional<std::vector<Number>> PlaceRows(std::span<const int32_t> values,
                                                      int maxdigit);
};

}  // namespace zorvella::LessonProblem
