/*
 * Builds the table of mock exam papers once and answers lookups in it. Small helpers fill the
 * sections, one builder per body adds timing and pass rule, and BuildFormats lists the levels with
 * their figures. Papers under PassRule::Combined carry their time and mark on the format, while
 * those under PassRule::EachSection carry them on the sections, and the format's own fields stay
 * 0. The body keys at the end translate between the enum and its text form.
 */
#include "problems/ExamFormat.h"

#include <algorithm>
#include <array>

namespace zorvella::exams {
namespace {

constexpr int kMinute = 60;

// Leaves seconds and passPoints at 0, which means the section has no clock or mark of its own;
// League fills them in afterwards.
SectionFormat Mitori(int problems, int rows, int minDigits, int maxDigits, int totalDigits,
                     bool subtractions, int pointsEach) {
  SectionFormat section;
  section.kind = SectionKind::Mitori;
  section.problems = problems;
  section.rows = rows;
  section.minDigits = minDigits;
  section.maxDigits = maxDigits;
  section.totalDigits = totalDigits;
  section.subtractions = subtractions;
  section.pointsEach = pointsEach;
  return section;
}

// Rows and the digit range stay 0 here, because a product or division is described by its digits
// in all and, where fixed, those of its second number.
SectionFormat TwoNumbers(SectionKind kind, int problems, int totalDigits, int secondDigits,
                         int pointsEach) {
  SectionFormat section;
  section.kind = kind;
  section.problems = problems;
  section.totalDigits = totalDigits;
  section.secondDigits = secondDigits;
  section.pointsEach = pointsEach;
  return section;
}

// The Federation's abacus paper: みとり算 10 points a problem, かけ算 and わり算 5, one total
// within the paper's time. Its rows are added only up to 7級; from 6級 on, where the rows grow
// to three digits and more, some are taken away.
ExamFormat Federation(int level, std::vector<SectionFormat> sections, int minutes, int pass) {
  // The sections' own seconds and passPoints stay 0, so the paper's single clock and total mark
  // are the ones that count.
  ExamFormat format;
  format.body = ExamBody::Federation;
  format.level = level;
  format.sections = std::move(sections);
  format.seconds = minutes * kMinute;
  format.rule = PassRule::Combined;
  format.passPoints = pass;
  format.anyOrder = true;
  return format;
}

// Ten problems of 10 points make this section worth 100, the same as twenty products or twenty
// divisions at 5.
SectionFormat FedMitori(int rows, int minDigits, int maxDigits, int totalDigits, bool minus) {
  return Mitori(10, rows, minDigits, maxDigits, totalDigits, minus, 10);
}
SectionFormat FedTimes(int problems, int digits, int multiplierDigits) {
  return TwoNumbers(SectionKind::Multiplication, problems, digits, multiplierDigits, 5);
}
SectionFormat FedDivide(int problems, int digits, int divisorDigits) {
  return TwoNumbers(SectionKind::Division, problems, digits, divisorDigits, 5);
}

// The Federation's mental paper: 50 みとり暗算 problems numbered on through three groups of
// one-digit rows (3, 4 and 5 rows), 10 points each, in 12 minutes.
ExamFormat Mental(int level, int pass) {
  ExamFormat format;
  format.body = ExamBody::FederationMental;
  format.level = level;
  // Numbering runs on across the groups, so they begin at problems 1, 16 and 31.
  int first = 1;
  for (const auto& [problems, rows] : {std::pair{15, 3}, std::pair{15, 4}, std::pair{20, 5}}) {
    // Each row has exactly one digit, so the digits in all equal the number of rows.
    SectionFormat group = Mitori(problems, rows, 1, 1, rows, false, 10);
    group.firstProblem = first;
    first += problems;
    format.sections.push_back(group);
  }
  format.seconds = 12 * kMinute;
  format.rule = PassRule::Combined;
  format.passPoints = pass;
  format.anyOrder = true;
  return format;
}

// The League's abacus paper: sections of 15 problems at 10 points, 7 minutes each, passed on
// their own at 100 of 150. Where the League publishes no rows for a level (15級–11級, 9級's
// みとり算, 8級, 5級, 4級) ours climb evenly between the levels it does publish.
ExamFormat League(int level, std::vector<SectionFormat> sections, bool ownChoice) {
  ExamFormat format;
  format.body = ExamBody::League;
  format.level = level;
  // The loop writes to the parameter, so it has to run before the sections are moved into the
  // format. It sets time and mark for each section alike, whatever the helpers left there.
  for (SectionFormat& section : sections) {
    section.pointsEach = 10;
    section.seconds = 7 * kMinute;
    section.passPoints = 100;
  }
  format.sections = std::move(sections);
  format.rule = PassRule::EachSection;
  format.ownChoice = ownChoice;
  return format;
}

// Subtraction is on by default; the lowest levels pass false for their first section, so that one
// only adds while the second may also take away.
SectionFormat LeagueMitori(int rows, int minDigits, int maxDigits, int totalDigits,
                           bool minus = true) {
  return Mitori(15, rows, minDigits, maxDigits, totalDigits, minus, 10);
}
SectionFormat LeagueTimes(int digits, int multiplierDigits = 0) {
  return TwoNumbers(SectionKind::Multiplication, 15, digits, multiplierDigits, 10);
}
SectionFormat LeagueDivide(int digits, int divisorDigits = 0) {
  return TwoNumbers(SectionKind::Division, 15, digits, divisorDigits, 10);
}

std::vector<ExamFormat> BuildFormats() {
  std::vector<ExamFormat> formats;
  // 10級 and 9級 sit one paper; the total decides which of the two it passes.
  for (const auto& [level, pass] : {std::pair{10, 60}, std::pair{9, 120}}) {
    formats.push_back(
        Federation(level, {FedMitori(5, 2, 2, 10, false), FedTimes(20, 3, 1)}, 20, pass));
  }
  formats.push_back(Federation(
      8, {FedMitori(8, 2, 2, 16, false), FedTimes(10, 4, 1), FedDivide(10, 3, 1)}, 20, 120));
  formats.push_back(Federation(
      7, {FedMitori(10, 2, 2, 20, false), FedTimes(10, 4, 2), FedDivide(10, 4, 1)}, 20, 120));
  // The four upper levels differ only in these figures. Each paper is worth 300 points (100 for
  // each of its three sections), so a mark of 210 is 70 percent and 240 is 80 percent.
  struct Upper {
    int level, minDigits, maxDigits, mitoriDigits, timesDigits, divideDigits, pass;
  };
  // The digits in all must lie between ten times minDigits and ten times maxDigits, or drawing a
  // problem throws. Level 5 has ten rows of 3 to 5 digits and 40 in all, so 10 digits are spread
  // above the minimum of 30.
  for (const Upper& u : {Upper{6, 3, 3, 30, 5, 4, 210}, Upper{5, 3, 5, 40, 6, 5, 210},
                         Upper{4, 4, 6, 50, 7, 6, 210}, Upper{3, 5, 7, 60, 7, 6, 240}}) {
    formats.push_back(Federation(u.level,
                                 {FedMitori(10, u.minDigits, u.maxDigits, u.mitoriDigits, true),
                                  FedTimes(20, u.timesDigits, 0), FedDivide(20, u.divideDigits, 0)},
                                 30, u.pass));
  }

  formats.push_back(League(15, {LeagueMitori(3, 1, 1, 3, false), LeagueMitori(3, 1, 1, 3)}, true));
  formats.push_back(League(14, {LeagueMitori(4, 1, 1, 4, false), LeagueMitori(4, 1, 1, 4)}, true));
  formats.push_back(League(13, {LeagueMitori(5, 1, 1, 5, false), LeagueMitori(5, 1, 1, 5)}, true));
  // With three rows of 1 to 2 digits and 4 digits in all, exactly one row of the second section
  // has two digits.
  formats.push_back(League(12, {LeagueMitori(5, 1, 1, 5), LeagueMitori(3, 1, 2, 4)}, true));
  formats.push_back(League(11, {LeagueMitori(6, 1, 1, 6), LeagueMitori(4, 1, 2, 5)}, true));
  formats.push_back(League(10, {LeagueMitori(6, 1, 1, 6), LeagueMitori(4, 1, 2, 6)}, false));
  formats.push_back(League(9, {LeagueTimes(3, 1), LeagueMitori(5, 1, 2, 7)}, true));
  formats.push_back(
      League(8, {LeagueTimes(3, 1), LeagueDivide(3, 1), LeagueMitori(6, 2, 2, 12)}, true));
  // The final 0 leaves the digits in all free, so each row's length is drawn independently from 2
  // to 3.
  formats.push_back(League(7, {LeagueTimes(4), LeagueDivide(4), LeagueMitori(10, 2, 3, 0)}, false));
  formats.push_back(League(6, {LeagueTimes(5), LeagueDivide(4), LeagueMitori(7, 1, 3, 19)}, false));
  formats.push_back(League(5, {LeagueTimes(6), LeagueDivide(5), LeagueMitori(8, 2, 4, 24)}, true));
  formats.push_back(League(4, {LeagueTimes(7), LeagueDivide(6), LeagueMitori(10, 3, 5, 40)}, true));

  for (const auto& [level, pass] :
       {std::pair{10, 250}, std::pair{9, 300}, std::pair{8, 350}, std::pair{7, 400}}) {
    formats.push_back(Mental(level, pass));
  }
  return formats;
}

}  // namespace

// The mental paper gives 150 + 150 + 200 = 500.
int ExamFormat::maxPoints() const {
  int points = 0;
  for (const SectionFormat& section : sections) points += section.maxPoints();
  return points;
}

// A paper with its own clock returns that and ignores the sections. Otherwise the section times
// add up: three League sections of 420 seconds give 1260.
int ExamFormat::totalSeconds() const {
  if (seconds > 0) return seconds;
  int total = 0;
  for (const SectionFormat& section : sections) total += section.seconds;
  return total;
}

// True as soon as one section is not みとり算, so a paper without sections gives false.
bool ExamFormat::NeedsMultiplication() const {
  return std::any_of(sections.begin(), sections.end(),
                     [](const SectionFormat& s) { return s.kind != SectionKind::Mitori; });
}

std::span<const ExamFormat> ExamFormats() {
  // Built on the first call and constant from then on. Drawn papers keep pointers to these entries
  // and their sections, so the vector must not be rebuilt or resized while the program runs.
  static const std::vector<ExamFormat> formats = BuildFormats();
  return formats;
}

// Body and level are both needed to identify a paper, since level 10 exists for all three bodies.
// The pointer refers to the static table and is not the caller's to free.
const ExamFormat* FindExamFormat(ExamBody body, int level) {
  for (const ExamFormat& format : ExamFormats()) {
    if (format.body == body && format.level == level) return &format;
  }
  return nullptr;
}

namespace {
// One table serves both directions, so a key is written and read back the same way. Changing a
// string makes keys saved earlier fail to parse.
constexpr std::array<std::pair<ExamBody, std::string_view>, 3> kBodyKeys{{
    {ExamBody::Federation, "federation"},
    {ExamBody::League, "league"},
    {ExamBody::FederationMental, "mental"},
}};
}  // namespace

// A body without an entry gives an empty view, so a new enum value also needs a row in the table.
std::string_view BodyKey(ExamBody body) {
  for (const auto& [each, key] : kBodyKeys) {
    if (each == body) return key;
  }
  return {};
}

// The match is exact, including case. On failure `body` keeps whatever value the caller gave it.
bool ParseBodyKey(std::string_view key, ExamBody& body) {
  for (const auto& [each, name] : kBodyKeys) {
    if (name == key) {
      body = each;
      return true;
    }
  }
  return false;
}

}  // namespace zorvella::exams
