#pragma once

#include <string>
#include <vector>

namespace zorvella {

// The opt-in log of answered rows, kept in AnswerLog.xml beside the other files only while the
// settings' switch is on: one line per row as coach::AnswerLogLines writes it, the newest
// kMostRows, so two thousand rows stay a file of a few hundred kilobytes and under the store's
// element limit. It is evidence for fitting the tracer's parameters to real children later.
struct AnswerLogRow {
  std::string line;
  bool operator==(const AnswerLogRow&) const = default;
};

struct AnswerLog {
  std::vector<AnswerLogRow> rows;  // oldest first
  bool operator==(const AnswerLog&) const = default;

  static constexpr int kMostRows = 2000;
};

}  // namespace zorvella
