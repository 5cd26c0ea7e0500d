/*
 * Builds the texts for a paper, its problems and its past sittings, each function composing a
 * string from its arguments and keeping nothing between calls. Small pieces feed larger ones:
 * ScreenSectionName adds readings to SectionName and serves PaperDetail, PassRuleText and
 * SectionLines; PaperNumber forms the numbers of a problem; SittingLines stacks what SittingLine
 * makes.
 */
#include "exams/SittingTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "exams/ExamTexts.h"
#include "platform/LocalDay.h"

namespace zorvella::exams {
namespace {

// The paper's own names of the sections carry kanji a first-grader reads with help.
std::string WithReadings(std::string text) {
  constexpr std::pair<std::string_view, std::string_view> kReadings[] = {
      {"見取算", "{見取算|みとりざん}"},
      {"暗算", "{暗算|あんざん}"},
  };
  // Replaces the first match of each word, so みとり暗算 becomes みとり{暗算|あんざん}. Neither replacement
  // contains the other word, so one pass cannot wrap the other's output.
  for (const auto& [word, read] : kReadings) {
    if (const size_t at = text.find(word); at != std::string::npos) {
      text.replace(at, word.size(), read);
    }
  }
  return text;
}

std::string Minutes(int seconds, bool japanese) {
  // The division drops a remainder: 420 gives 7, and so does 450.
  return std::to_string(seconds / 60) + (japanese ? "ふん" : " minutes");
}

}  // namespace

std::array<char, 16> ClockChars(double seconds) {
  // The cap comes before the cast so that a huge value still fits an int, and its text, 16666:40,
  // fits the array. Zero, negative and NaN inputs fail the comparison and give 0:00, while 0.2
  // rounds up to 0:01.
  const int whole = seconds > 0.0 ? static_cast<int>(std::ceil(std::min(seconds, 1e6))) : 0;
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%d:%02d", whole / 60, whole % 60);
  return text;
}

// snprintf ends the text with a null, which is where the string stops; the characters are copied
// before the temporary array goes.
std::string ClockText(double seconds) { return ClockChars(seconds).data(); }

std::string ScreenLevelName(int level, bool japanese) {
  return japanese ? std::to_string(level) + "{級|きゅう}" : LevelName(level, false);
}

std::string ScreenSectionName(const ExamFormat& format, int section, bool japanese) {
  const std::string name = SectionName(format, section, japanese);
  return japanese ? WithReadings(name) : name;
}

namespace {

// "23 × 4", "84 ÷ 4": a かけ算 or わり算 problem is printed on one line.
std::string ProductText(const ExamProblem& problem) {
  const char* sign = problem.kind == SectionKind::Multiplication ? " × " : " ÷ ";
  // The first two rows are the operands, in order; at throws if either is absent.
  return PaperNumber(problem.rows.at(0)) + sign + PaperNumber(problem.rows.at(1));
}

}  // namespace

std::string RowsColumn(const ExamProblem& problem) {
  if (problem.kind != SectionKind::Mitori) return ProductText(problem) + " =";
  std::string column;
  for (const int64_t row : problem.rows) {
    // The break goes before each row but the first, so the column has no empty line at its end.
    if (!column.empty()) column += '\n';
    column += PaperNumber(row);
  }
  return column;
}

std::string ProblemLine(const ExamProblem& problem) {
  if (problem.kind != SectionKind::Mitori) {
    return ProductText(problem) + " = " + PaperNumber(problem.answer);
  }
  std::string line;
  for (const int64_t row : problem.rows) {
    // The first row keeps its own sign, while a later row's sign becomes the operator and its size
    // is printed without it: 30 then −1200 gives 30 − 1,200, not 30 + −1,200.
    if (line.empty()) {
      line = PaperNumber(row);
    } else {
      line += (row < 0 ? " − " : " + ") + PaperNumber(row < 0 ? -row : row);
    }
  }
  return line + " = " + PaperNumber(problem.answer);
}

std::string PaperDetail(const ExamFormat& format, bool japanese) {
  const int sections = static_cast<int>(format.sections.size());
  std::string names;
  int problems = 0;
  bool sameCount = true;
  for (int s = 0; s < sections; ++s) {
    if (s > 0) names += japanese ? "・" : ", ";
    names += ScreenSectionName(format, s, japanese);
    problems += format.sections[s].problems;
    // Each count is compared with the first section's, and one that differs clears the flag for
    // good.
    sameCount = sameCount && format.sections[s].problems == format.sections[0].problems;
  }
  // A paper time of zero means that the sections carry their own. The text then quotes the first
  // section's time for each, so it relies on a section being present and on their times being
  // equal.
  const bool ownTimes = format.seconds == 0;
  std::string detail;
  if (japanese) {
    // Three sections of 10 are named, with the count given once, as 10 each. Uneven counts such as
    // 10 and 20, or a single section, give just the sum, here 30, without names.
    detail = sameCount && sections > 1
                 ? names + "　" + std::to_string(format.sections[0].problems) + "もんずつ"
                 : "ぜんぶで " + std::to_string(problems) + "もん";
    detail += ownTimes ? "　じかんは " + Minutes(format.sections[0].seconds, true) + "ずつ"
                       : "　じかんは " + Minutes(format.seconds, true);
    if (format.anyOrder) detail += "\nすきな ところから といて いいよ";
  } else {
    detail = sameCount && sections > 1
                 ? names + ": " + std::to_string(format.sections[0].problems) + " problems each"
                 : std::to_string(problems) + " problems";
    detail += ownTimes ? ", " + Minutes(format.sections[0].seconds, false) + " each"
                       : " in " + Minutes(format.seconds, false);
    if (format.anyOrder) detail += "\nin any order you like";
  }
  return detail;
}

std::string OpeningText(const std::vector<int>& lessons, bool japanese) {
  // Three lessons or more in a row are named by their first and last: "8〜10・12".
  std::vector<std::string> names;
  // For 8, 9, 10, 12 the run from index 0 ends at index 2 and gives one name, 8–10; then 12 stands
  // alone. A pair such as 8, 9 falls short of i + 2 and is named one by one. Runs are found
  // between neighbours, so the lessons must come in rising order.
  for (size_t i = 0; i < lessons.size();) {
    size_t last = i;
    while (last + 1 < lessons.size() && lessons[last + 1] == lessons[last] + 1) ++last;
    if (last >= i + 2) {
      names.push_back(std::to_string(lessons[i]) + (japanese ? "〜" : "–") +
                      std::to_string(lessons[last]));
    } else {
      for (size_t k = i; k <= last; ++k) names.push_back(std::to_string(lessons[k]));
    }
    i = last + 1;
  }
  std::string numbers;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) numbers += japanese ? "・" : (i + 1 == names.size() ? " and " : ", ");
    numbers += names[i];
  }
  // The plural goes by lessons, not names: 8–10 is one name but still takes "lessons".
  return japanese ? "レッスン " + numbers + "の あとで うけられるよ"
                  : "Opens after lesson" + std::string(lessons.size() > 1 ? "s " : " ") + numbers;
}

std::string PassRuleText(const ExamFormat& format, bool japanese) {
  if (format.rule == PassRule::Combined) {
    return japanese ? "ぜんぶで " + std::to_string(format.passPoints) + "てん いじょうで ごうかく"
                    : std::to_string(format.passPoints) + " points or more in all passes";
  }
  if (!japanese) {
    // One figure stands for the sections, taken from the first, so the sentence holds where their
    // pass points are equal. The Japanese text below does the same.
    return "Every section needs " + std::to_string(format.sections[0].passPoints) +
           " points or more";
  }
  std::string each;
  for (int s = 0; s < static_cast<int>(format.sections.size()); ++s) {
    each += ScreenSectionName(format, s, true) + "も ";
  }
  return each + std::to_string(format.sections[0].passPoints) + "てん いじょうで ごうかく";
}

std::string SectionLines(const ExamFormat& format, const PaperMarks& marks, bool japanese) {
  std::string lines;
  // The loop goes by the marks and takes each name from the format at the same index, so both must
  // list the sections in the same order.
  for (int s = 0; s < static_cast<int>(marks.sections.size()); ++s) {
    if (s > 0) lines += '\n';
    const char* gap = japanese ? "　" : "  ";
    lines += ScreenSectionName(format, s, japanese) + gap +
             std::to_string(marks.sections[s].points) + (japanese ? "てん" : " points");
    // Under the combined rule a section does not pass or fail by itself, so it gets no sign.
    if (format.rule == PassRule::EachSection) {
      lines += gap + std::string(marks.sections[s].passed ? "○" : "×");
    }
  }
  return lines;
}

std::string TotalLine(const PaperMarks& marks, int secondsUsed, bool japanese) {
  return japanese
             ? "ごうけい " + std::to_string(marks.points) + "てん　じかん " + ClockText(secondsUsed)
             : "Total " + std::to_string(marks.points) + " points   Time " + ClockText(secondsUsed);
}

std::string OutcomeText(SittingOutcome outcome, bool japanese, bool forParent) {
  struct Words {
    SittingOutcome outcome;
    const char* child;
    const char* parent;
    const char* english;
  };
  constexpr Words kWords[] = {
      {SittingOutcome::Passed, "ごうかく", "合格", "Passed"},
      {SittingOutcome::Failed, "ふごうかく", "不合格", "Not passed"},
      {SittingOutcome::Abandoned, "とちゅうで やめた", "途中でやめた", "Stopped halfway"},
  };
  for (const Words& words : kWords) {
    if (words.outcome == outcome)
      return !japanese ? words.english : forParent ? words.parent : words.child;
  }
  // Reached for an outcome that has no row in the table; the caller gets an empty string.
  return {};
}

std::string SittingLine(const PastSitting& sitting, bool withLevel, bool japanese) {
  const char* gap = japanese ? "　" : "  ";
  // The record and the format are read through pointers without a test, so the record must be set,
  // and the format too where the level is wanted.
  const CivilDate date = CivilDateOf(sitting.record->day);
  std::string line = std::to_string(date.month) + "/" + std::to_string(date.day) + gap;
  if (withLevel) line += ScreenLevelName(sitting.format->level, japanese) + gap;
  line += OutcomeText(sitting.outcome, japanese);
  // Returning before the gap leaves no trailing space and no points for a sitting left halfway. A
  // finished one goes on, as in 5/3  Passed  80, 90 points.
  if (sitting.outcome == SittingOutcome::Abandoned) return line;
  line += gap;
  for (size_t s = 0; s < sitting.record->sections.size(); ++s) {
    if (s > 0) line += japanese ? "・" : ", ";
    line += std::to_string(sitting.record->sections[s].points);
  }
  return line + (japanese ? "てん" : " points");
}

std::string SittingLines(const std::vector<PastSitting>& sittings, size_t most, bool withLevel,
                         bool japanese) {
  std::string lines;
  for (size_t i = 0; i < sittings.size() && i < most; ++i) {
    if (i > 0) lines += '\n';
    lines += SittingLine(sittings[i], withLevel, japanese);
  }
  return lines;
}

}  // namespace zorvella::exams
