#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace zorvella::exams {

// The examining bodies whose papers the mock exams follow.
enum class ExamBody {
  Federation,  // 日本珠算連盟, abacus exam 10級–3級: one paper, one combined total
  League,  // 全国珠算教育連盟, abacus exam 15級–6級: every section passed on its own
  FederationMental,  // 日本珠算連盟, mental-calculation exam 10級–7級
};

enum class SectionKind {
  Mitori,          // みとり算: a column of rows added (and subtracted) in turn
  Multiplication,  // かけ算
  Division,        // わり算: exact, no remainder
};

enum class PassRule {
  Combined,     // the paper's total points against one mark
  EachSection,  // every section against its own mark; no section makes up for another
};

// One section of a paper. A みとり算 problem has `rows` rows (口) of minDigits..maxDigits
// digits, `totalDigits` digits in all its rows (字; 0 leaves the sum free). A かけ算 or わり算
// problem has `totalDigits` digits in its two numbers (multiplicand and multiplier, or divisor
// and quotient); `secondDigits` fixes the multiplier's or divisor's digits (0: any split).
struct SectionFormat {
  SectionKind kind = SectionKind::Mitori;
  int firstProblem = 1;  // the number the paper prints on the section's first problem
  int problems = 0;
  int rows = 0;
  int minDigits = 0;
  int maxDigits = 0;
  int totalDigits = 0;
  int secondDigits = 0;
  bool subtractions = false;  // みとり算 rows may be taken away
  int pointsEach = 0;
  int seconds = 0;     // the section's own time; 0 when the paper's time covers every section
  int passPoints = 0;  // PassRule::EachSection: the mark this section must reach
  int maxPoints() const { return problems * pointsEach; }
};

// One level's paper. The sections follow the order the body prints them in.
struct ExamFormat {
  ExamBody body = ExamBody::Federation;
  int level = 0;  // 級
  std::vector<SectionFormat> sections;
  int seconds = 0;  // the whole paper's time; 0 when each section has its own
  PassRule rule = PassRule::Combined;
  int passPoints = 0;      // PassRule::Combined: the total that passes
  bool anyOrder = false;   // the sections may be worked in any order within the time
  bool ownChoice = false;  // the bodies publish no figures for this level's rows: ours
  int maxPoints() const;
  int totalSeconds() const;
  // Whether a section needs multiplication or division.
  bool NeedsMultiplication() const;
};

// Every level of every body, as one table.
std::span<const ExamFormat> ExamFormats();
// The level's format, or nullptr when the body sets no such paper.
const ExamFormat* FindExamFormat(ExamBody body, int level);

// The body's name on the command line and in the save data ("federation", "league",
// "mental"), and back; false for an unknown name.
std::string_view BodyKey(ExamBody body);
bool ParseBodyKey(std::string_view key, ExamBody& body);

}  // namespace zorvella::exams
