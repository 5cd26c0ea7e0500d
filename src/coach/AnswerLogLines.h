#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "coach/EntryWatch.h"
#include "problems/Number.h"

namespace zorvella::coach {

// The answer log's columns, one line per answered row, comma-separated:
//   day      the learner's day count (days since 1970-01-01)
//   answer   the answer's number among all the learner's answers
//   row      the row's index in its problem, 0 the first
//   techniques  the keys of the row's techniques, space-separated
//   way      how the row was entered: own, jumped, route, unseen or unfinished
//   faults   wrong moves set back within the row
//   lit      the share of the row's moves that the coach had lit, 0 to 1
//   right    1 when the answer was right
//   hint     1 when a hint was seen
//   seconds  the problem's answer time
inline constexpr std::string_view kAnswerLogHeader =
    "day,answer,row,techniques,way,faults,lit,right,hint,seconds";

// The log's name of a way of entry.
std::string_view WayName(RowEntry::Way way);

// The lines of one answered problem, a row each; `watch` followed its entry (unlaid: every row
// reads unseen). `rows` are its placed rows, none for a number set on the board (`expected`).
std::vector<std::string> AnswerLogLines(const EntryWatch& watch,
                                        const std::vector<LessonProblem::Number>& rows,
                                        int32_t expected, bool right, bool hintUsed, double seconds,
                                        int32_t day, int32_t answer);

}  // namespace zorvella::coach
