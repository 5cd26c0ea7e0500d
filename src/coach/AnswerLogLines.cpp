/*
 * Turns one answered problem into comma-separated log lines. Each line's techniques come from the
 * problem itself, while the way, faults and lit share come from the entry watch; the right, hint
 * and time values belong to the whole problem and repeat on every line.
 */
#include "coach/AnswerLogLines.h"

#include <cmath>
#include <cstdio>

#include "coach/TechniqueTags.h"

namespace zorvella::coach {

std::string_view WayName(RowEntry::Way way) {
  switch (way) {
    case RowEntry::Way::OwnMoves:
      return "own";
    case RowEntry::Way::Jumped:
      return "jumped";
    case RowEntry::Way::OtherRoute:
      return "route";
    case RowEntry::Way::Unfinished:
      return "unfinished";
    case RowEntry::Way::Unseen:
      break;
  }
  return "unseen";
}

std::vector<std::string> AnswerLogLines(const EntryWatch& watch,
                                        const std::vector<LessonProblem::Number>& rows,
                                        int32_t expected, bool right, bool hintUsed, double seconds,
                                        int32_t day, int32_t answer) {
  // A number set on the board has no rows, yet still gets one line, as row 0.
  const int count = rows.empty() ? 1 : static_cast<int>(rows.size());
  // A watch laid for another number of rows cannot be matched by index, so its records are left
  // out and the rows read unseen.
  const bool watched = watch.laid() && watch.rowCount() == count;
  // An infinite or NaN time would print as text in a numeric column.
  const double counted = std::isfinite(seconds) ? seconds : 0.0;
  std::vector<std::string> lines;
  for (int r = 0; r < count; ++r) {
    const TechniqueSet techniques = rows.empty() ? TagsOfSetting(expected).Set()
                                                 : TagsOfRow(rows[static_cast<size_t>(r)]).Set();
    std::string keys;
    for (const Technique& technique : Techniques()) {
      if (!techniques[IndexOf(technique.id)]) continue;
      if (!keys.empty()) keys += ' ';
      keys += technique.key;
    }
    const RowEntry none;
    const RowEntry& entry = watched ? watch.row(r) : none;
    char tail[96];
    std::snprintf(tail, sizeof tail, ",%d,%.2f,%d,%d,%.1f", entry.faults, entry.LitShare(),
                  right ? 1 : 0, hintUsed ? 1 : 0, counted);
    lines.push_back(std::to_string(day) + "," + std::to_string(answer) + "," + std::to_string(r) +
                    "," + keys + "," +
                    std::string(WayName(watched ? entry.way() : RowEntry::Way::Unseen)) + tail);
  }
  return lines;
}

}  // namespace zorvella::coach
