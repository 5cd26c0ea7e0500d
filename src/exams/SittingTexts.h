#pragma once

#include <array>
#include <string>
#include <vector>

#include "exams/ExamHistory.h"
#include "problems/ExamFormat.h"
#include "problems/ExamMarking.h"
#include "problems/ExamPaper.h"

namespace zorvella::exams {

// The texts of a sitting on screen, in either language; Japanese ones carry readings over their
// kanji as the screens mark them ("{級|きゅう}").

// "6:42", a part of a second counted as a whole one, so the clock shows 0:00 only at the end;
// as characters, for a clock that allocates nothing as it runs, and as a string.
std::array<char, 16> ClockChars(double seconds);
std::string ClockText(double seconds);
std::string ScreenLevelName(int level, bool japanese);
std::string ScreenSectionName(const ExamFormat& format, int section, bool japanese);
// A problem as the paper prints it: a みとり算 problem's rows in a column, one a line; a かけ算
// or わり算 problem on one line, "23 × 4 =".
std::string RowsColumn(const ExamProblem& problem);
// A problem on one line with its answer: "12 − 7 + 45 = 50".
std::string ProblemLine(const ExamProblem& problem);
// The paper's sections, problems and time, and whether its sections may be taken in any order.
std::string PaperDetail(const ExamFormat& format, bool japanese);
// The multiplication and division lessons to pass before the paper opens: "レッスン 8・9に …".
std::string OpeningText(const std::vector<int>& lessons, bool japanese);
// How the body passes the paper: every section on its own, or the total.
std::string PassRuleText(const ExamFormat& format, bool japanese);
// One line per section: its name and points, and where each passes on its own, ○ or ×.
std::string SectionLines(const ExamFormat& format, const PaperMarks& marks, bool japanese);
std::string TotalLine(const PaperMarks& marks, int secondsUsed, bool japanese);
// Said to the child on screen; a parent's page has the words in kanji.
std::string OutcomeText(SittingOutcome outcome, bool japanese, bool forParent = false);
// A sitting of the history: its date, its level where `withLevel`, passed, failed or left, and
// the points of its sections.
std::string SittingLine(const PastSitting& sitting, bool withLevel, bool japanese);
// The first `most` of `sittings`, a line each; empty when there are none.
std::string SittingLines(const std::vector<PastSitting>& sittings, size_t most, bool withLevel,
                         bool japanese);

}  // namespace zorvella::exams
