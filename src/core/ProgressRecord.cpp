/*
 * Joins the totals of two entries for one day and turns the day's technique text into a list of
 * counts and back. MergeDay parses both texts, adds the counts by key and formats the result, so
 * entries that do not read vanish from the merged day.
 */
#include "core/ProgressRecord.h"

#include <algorithm>
#include <charconv>

namespace zorvella {
namespace {

// "0" reads, while "07", "12x" and a number beyond int32_t do not.
bool ReadCount(std::string_view text, int32_t& count) {
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  return error == std::errc() && end == text.data() + text.size() && count >= 0;
}

// "add 5 3" splits at its first two spaces; a further space stays in the last part and makes it
// fail. On failure `count` may be half filled.
bool ReadEntry(std::string_view entry, TechniqueCount& count) {
  const size_t first = entry.find(' ');
  const size_t second = first == std::string_view::npos ? first : entry.find(' ', first + 1);
  if (first == 0 || second == std::string_view::npos) return false;
  count.key = std::string(entry.substr(0, first));
  return ReadCount(entry.substr(first + 1, second - first - 1), count.tried) &&
         ReadCount(entry.substr(second + 1), count.right);
}

// Added in 64 bits, so the sum cannot overflow before it is capped.
int32_t Sum(int32_t a, int32_t b, int32_t most) {
  return static_cast<int32_t>(std::min<int64_t>(int64_t{a} + b, most));
}

// 0 means no run, so it never wins: 0 and 4500 give 4500, 4500 and 3900 give 3900.
int32_t Better(int32_t a, int32_t b) { return a == 0 || (b != 0 && b < a) ? b : a; }

}  // namespace

void MergeDay(DayProgress& into, const DayProgress& from) {
  into.problems = Sum(into.problems, from.problems, Progress::kMostDayProblems);
  // Capped by the problems just merged, so that line must come first; mentalRight depends on
  // mental likewise.
  into.right = std::min(Sum(into.right, from.right, Progress::kMostDayProblems), into.problems);
  into.seconds = Sum(into.seconds, from.seconds, Progress::kMostDaySeconds);
  into.best1 = Better(into.best1, from.best1);
  into.best2 = Better(into.best2, from.best2);
  into.best3 = Better(into.best3, from.best3);
  into.mental = std::min(Sum(into.mental, from.mental, Progress::kMostDayProblems), into.problems);
  into.mentalRight =
      std::min(Sum(into.mentalRight, from.mentalRight, Progress::kMostDayProblems), into.mental);
  std::vector<TechniqueCount> counts = ParseTechniqueCounts(into.techniques);
  for (const TechniqueCount& added : ParseTechniqueCounts(from.techniques)) {
    const auto found = std::find_if(counts.begin(), counts.end(),
                                    [&](const TechniqueCount& c) { return c.key == added.key; });
    if (found == counts.end()) {
      counts.push_back(added);
      continue;
    }
    found->tried = Sum(found->tried, added.tried, Progress::kMostDayProblems);
    found->right =
        std::min(Sum(found->right, added.right, Progress::kMostDayProblems), found->tried);
  }
  into.techniques = FormatTechniqueCounts(counts);
}

// `damaged` is only ever set to true, so the caller clears it first. An empty entry between commas
// counts as damaged, a single trailing comma does not.
std::vector<TechniqueCount> ParseTechniqueCounts(std::string_view text, bool* damaged) {
  std::vector<TechniqueCount> counts;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    TechniqueCount count;
    if (ReadEntry(text.substr(0, comma), count)) {
      counts.push_back(std::move(count));
    } else if (damaged) {
      *damaged = true;
    }
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return counts;
}

// Keys are written as they are, so one holding a space or comma would not read back.
std::string FormatTechniqueCounts(const std::vector<TechniqueCount>& counts) {
  std::string text;
  for (const TechniqueCount& count : counts) {
    if (!text.empty()) text += ',';
    text += count.key + ' ' + std::to_string(count.tried) + ' ' + std::to_string(count.right);
  }
  return text;
}

}  // namespace zorvella
