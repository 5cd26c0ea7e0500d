/*
 * Holds the exam formats, the papers drawn from them and their marking against one table of
 * expected papers, kPapers. Each entry is looked up by body and level, its format is compared
 * field by field, and papers drawn from that format over many seeds are checked problem by problem
 * against the same entry. The marking tests draw a paper, build answers with a chosen number right
 * in each section, and compare points and result. Changing a format therefore means changing its
 * entry in kPapers too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/ExamFormat.h"
#include "problems/ExamMarking.h"
#include "problems/ExamPaper.h"

namespace zorvella::exams {
namespace {

using Kind = SectionKind;

// A section as the bodies publish it: problems, rows (口), row digits, digits in all (字), the
// multiplier's or divisor's digits, points each, and for the League the section's own time.
struct Section {
  Kind kind;
  // A zero in totalDigits or secondDigits means the figure is not checked. The League's 7級 mitori
  // leaves its digits in all open, and the Federation's 6級 multiplication fixes 5 digits in all
  // but not how they are split.
  int problems, rows, minDigits, maxDigits, totalDigits, secondDigits, points;
  // Checked both ways: when true, every problem must take away at least one row; when false, none
  // may.
  bool subtractions;
};

struct Paper {
  ExamBody body;
  int level;
  int seconds;  // the whole paper's, or each section's for the League
  PassRule rule;
  int pass;  // the paper's total, or each section's mark
  std::vector<Section> sections;
};

Section Mitori(int problems, int rows, int minD, int maxD, int total, int points, bool minus) {
  return {Kind::Mitori, problems, rows, minD, maxD, total, 0, points, minus};
}
Section Times(int problems, int digits, int second, int points) {
  return {Kind::Multiplication, problems, 0, 0, 0, digits, second, points, false};
}
// The digits in all are those of the quotient and the divisor together, not of the dividend.
// Divide(10, 3, 1, 5) asks for a one-digit divisor and a two-digit quotient.
Section Divide(int problems, int digits, int second, int points) {
  return {Kind::Division, problems, 0, 0, 0, digits, second, points, false};
}

constexpr ExamBody kFed = ExamBody::Federation;
constexpr ExamBody kLeague = ExamBody::League;
constexpr ExamBody kMental = ExamBody::FederationMental;
constexpr PassRule kTotal = PassRule::Combined;
constexpr PassRule kEach = PassRule::EachSection;

// Every paper. The Federation's, the mental paper and the League's 10級, 7級 and 6級 figures are
// the bodies' own; the League's other levels are ours where the League publishes none.
const std::vector<Paper> kPapers = {
    {kFed, 10, 1200, kTotal, 60, {Mitori(10, 5, 2, 2, 10, 10, false), Times(20, 3, 1, 5)}},
    {kFed, 9, 1200, kTotal, 120, {Mitori(10, 5, 2, 2, 10, 10, false), Times(20, 3, 1, 5)}},
    {kFed,
     8,
     1200,
     kTotal,
     120,
     {Mitori(10, 8, 2, 2, 16, 10, false), Times(10, 4, 1, 5), Divide(10, 3, 1, 5)}},
    {kFed,
     7,
     1200,
     kTotal,
     120,
     {Mitori(10, 10, 2, 2, 20, 10, false), Times(10, 4, 2, 5), Divide(10, 4, 1, 5)}},
    {kFed,
     6,
     1800,
     kTotal,
     210,
     {Mitori(10, 10, 3, 3, 30, 10, true), Times(20, 5, 0, 5), Divide(20, 4, 0, 5)}},
    {kFed,
     5,
     1800,
     kTotal,
     210,
     {Mitori(10, 10, 3, 5, 40, 10, true), Times(20, 6, 0, 5), Divide(20, 5, 0, 5)}},
    {kFed,
     4,
     1800,
     kTotal,
     210,
     {Mitori(10, 10, 4, 6, 50, 10, true), Times(20, 7, 0, 5), Divide(20, 6, 0, 5)}},
    {kFed,
     3,
     1800,
     kTotal,
     240,
     {Mitori(10, 10, 5, 7, 60, 10, true), Times(20, 7, 0, 5), Divide(20, 6, 0, 5)}},
    {kLeague,
     15,
     420,
     kEach,
     100,
     {Mitori(15, 3, 1, 1, 3, 10, false), Mitori(15, 3, 1, 1, 3, 10, true)}},
    {kLeague,
     14,
     420,
     kEach,
     100,
     {Mitori(15, 4, 1, 1, 4, 10, false), Mitori(15, 4, 1, 1, 4, 10, true)}},
    {kLeague,
     13,
     420,
     kEach,
     100,
     {Mitori(15, 5, 1, 1, 5, 10, false), Mitori(15, 5, 1, 1, 5, 10, true)}},
    {kLeague,
     12,
     420,
     kEach,
     100,
     {Mitori(15, 5, 1, 1, 5, 10, true), Mitori(15, 3, 1, 2, 4, 10, true)}},
    {kLeague,
     11,
     420,
     kEach,
     100,
     {Mitori(15, 6, 1, 1, 6, 10, true), Mitori(15, 4, 1, 2, 5, 10, true)}},
    {kLeague,
     10,
     420,
     kEach,
     100,
     {Mitori(15, 6, 1, 1, 6, 10, true), Mitori(15, 4, 1, 2, 6, 10, true)}},
    {kLeague, 9, 420, kEach, 100, {Times(15, 3, 1, 10), Mitori(15, 5, 1, 2, 7, 10, true)}},
    {kLeague,
     8,
     420,
     kEach,
     100,
     {Times(15, 3, 1, 10), Divide(15, 3, 1, 10), Mitori(15, 6, 2, 2, 12, 10, true)}},
    {kLeague,
     7,
     420,
     kEach,
     100,
     {Times(15, 4, 0, 10), Divide(15, 4, 0, 10), Mitori(15, 10, 2, 3, 0, 10, true)}},
    {kLeague,
     6,
     420,
     kEach,
     100,
     {Times(15, 5, 0, 10), Divide(15, 4, 0, 10), Mitori(15, 7, 1, 3, 19, 10, true)}},
    {kLeague,
     5,
     420,
     kEach,
     100,
     {Times(15, 6, 0, 10), Divide(15, 5, 0, 10), Mitori(15, 8, 2, 4, 24, 10, true)}},
    {kLeague,
     4,
     420,
     kEach,
     100,
     {Times(15, 7, 0, 10), Divide(15, 6, 0, 10), Mitori(15, 10, 3, 5, 40, 10, true)}},
    {kMental,
     10,
     720,
     kTotal,
     250,
     {Mitori(15, 3, 1, 1, 3, 10, false), Mitori(15, 4, 1, 1, 4, 10, false),
      Mitori(20, 5, 1, 1, 5, 10, false)}},
    {kMental,
     9,
     720,
     kTotal,
     300,
     {Mitori(15, 3, 1, 1, 3, 10, false), Mitori(15, 4, 1, 1, 4, 10, false),
      Mitori(20, 5, 1, 1, 5, 10, false)}},
    {kMental,
     8,
     720,
     kTotal,
     350,
     {Mitori(15, 3, 1, 1, 3, 10, false), Mitori(15, 4, 1, 1, 4, 10, false),
      Mitori(20, 5, 1, 1, 5, 10, false)}},
    {kMental,
     7,
     720,
     kTotal,
     400,
     {Mitori(15, 3, 1, 1, 3, 10, false), Mitori(15, 4, 1, 1, 4, 10, false),
      Mitori(20, 5, 1, 1, 5, 10, false)}},
};

std::string Name(const Paper& paper) {
  return std::string(BodyKey(paper.body)) + " " + std::to_string(paper.level) + "級";
}

// Every problem of a drawn paper keeps its section's published shape.
void ExpectProblemFits(const Section& want, const ExamProblem& problem, const std::string& where) {
  // A failed ASSERT leaves only this helper, and the caller goes on with the next problem. That is
  // why each message carries the seed, section and problem number.
  ASSERT_EQ(problem.kind, want.kind) << where;
  if (want.kind == Kind::Mitori) {
    ASSERT_EQ(static_cast<int>(problem.rows.size()), want.rows) << where;
    int64_t total = 0;
    int digits = 0;
    bool taken = false;
    for (size_t i = 0; i < problem.rows.size(); ++i) {
      const int64_t row = problem.rows[i];
      EXPECT_NE(row, 0) << where;
      EXPECT_GE(DigitCount(row), want.minDigits) << where;
      EXPECT_LE(DigitCount(row), want.maxDigits) << where;
      digits += DigitCount(row);
      if (i == 0) {
        EXPECT_GT(row, 0) << where << ": the first row is added";
      }
      taken = taken || row < 0;
      total += row;
      // The running total may touch 0 on the way but never fall below it after any row, and the
      // final answer must be above 0.
      EXPECT_GE(total, 0) << where << ": the running total went below 0";
    }
    if (want.totalDigits > 0) {
      EXPECT_EQ(digits, want.totalDigits) << where;
    }
    EXPECT_EQ(taken, want.subtractions) << where;
    EXPECT_EQ(problem.answer, total) << where;
    EXPECT_GT(problem.answer, 0) << where;
    return;
  }
  ASSERT_EQ(problem.rows.size(), 2u) << where;
  const int64_t second = problem.rows[1];
  // A division is checked as a multiplication turned round: rows[0] is the dividend, so the
  // quotient takes the first factor's place and the digit rules below serve both kinds.
  const int64_t first = want.kind == Kind::Multiplication ? problem.rows[0] : problem.answer;
  EXPECT_EQ(DigitCount(first) + DigitCount(second), want.totalDigits) << where;
  if (want.secondDigits > 0) {
    EXPECT_EQ(DigitCount(second), want.secondDigits) << where;
  }
  // Where the split is left open, this bounds it: with 5 digits in all, the second number has at
  // most 2.
  EXPECT_LE(DigitCount(second), DigitCount(first)) << where;
  // Together with the last-digit checks this rules out multiplying or dividing by 1 and by any
  // multiple of ten.
  EXPECT_GE(second, 2) << where;
  EXPECT_NE(first % 10, 0) << where;
  EXPECT_NE(second % 10, 0) << where;
  if (want.kind == Kind::Multiplication) {
    EXPECT_EQ(problem.answer, first * second) << where;
  } else {
    EXPECT_EQ(problem.rows[0], problem.answer * second)
        << where << ": a division leaves no remainder";
  }
}

TEST(ExamFormats, EveryLevelOfEveryBodyIsInTheTableAsPublished) {
  // Equal sizes, with every expected paper found below, mean the table holds no level that is not
  // listed here.
  ASSERT_EQ(ExamFormats().size(), kPapers.size());
  for (const Paper& want : kPapers) {
    SCOPED_TRACE(Name(want));
    const ExamFormat* format = FindExamFormat(want.body, want.level);
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->rule, want.rule);
    ASSERT_EQ(format->sections.size(), want.sections.size());
    for (size_t s = 0; s < want.sections.size(); ++s) {
      const Section& w = want.sections[s];
      const SectionFormat& got = format->sections[s];
      EXPECT_EQ(got.kind, w.kind);
      EXPECT_EQ(got.problems, w.problems);
      EXPECT_EQ(got.pointsEach, w.points);
      EXPECT_EQ(got.subtractions, w.subtractions);
      // Time and pass mark sit on the sections only when each section is passed on its own;
      // otherwise they are 0 there and belong to the paper. The League's 8級 thus lasts 3 * 420 =
      // 1260 seconds, while the Federation's 8級 has 1200 for everything.
      EXPECT_EQ(got.seconds, want.rule == kEach ? want.seconds : 0);
      EXPECT_EQ(got.passPoints, want.rule == kEach ? want.pass : 0);
    }
    EXPECT_EQ(format->totalSeconds(), want.rule == kEach
                                          ? want.seconds * static_cast<int>(want.sections.size())
                                          : want.seconds);
    if (want.rule == kTotal) {
      EXPECT_EQ(format->passPoints, want.pass);
    }
    EXPECT_EQ(format->anyOrder, want.rule == kTotal);
  }
}

TEST(ExamFormats, PapersTotalWhatTheBodiesPrint) {
  const struct {
    ExamBody body;
    int level;
    int points;
  } totals[] = {{kFed, 10, 200}, {kFed, 8, 200},    {kFed, 7, 200},     {kFed, 6, 300},
                {kFed, 3, 300},  {kMental, 7, 500}, {kLeague, 10, 300}, {kLeague, 6, 450}};
  // The most points are problems times points, summed over the sections: the Federation's 8級 gives
  // 10 * 10 + 10 * 5 + 10 * 5 = 200, and the League's 6級 gives 3 * 15 * 10 = 450.
  for (const auto& t : totals) {
    EXPECT_EQ(FindExamFormat(t.body, t.level)->maxPoints(), t.points)
        << BodyKey(t.body) << " " << t.level;
  }
  // A level the body does not have gives null, so a caller has to check before using the result.
  EXPECT_EQ(FindExamFormat(kLeague, 3), nullptr);
  EXPECT_EQ(FindExamFormat(kMental, 6), nullptr);
}

TEST(ExamPapers, EveryProblemOfEveryLevelKeepsItsFormatOverManySeeds) {
  for (const Paper& want : kPapers) {
    const ExamFormat& format = *FindExamFormat(want.body, want.level);
    // The rules must hold for whatever is drawn, so each format is tried with 150 seeds. The seeds
    // are fixed, and one named in a failure draws the same paper again.
    for (uint64_t seed = 1; seed <= 150; ++seed) {
      const ExamPaper paper = DrawPaper(format, seed);
      ASSERT_EQ(paper.sections.size(), want.sections.size());
      for (size_t s = 0; s < paper.sections.size(); ++s) {
        const std::vector<ExamProblem>& problems = paper.sections[s].problems;
        ASSERT_EQ(static_cast<int>(problems.size()), want.sections[s].problems);
        for (size_t p = 0; p < problems.size(); ++p) {
          ExpectProblemFits(want.sections[s], problems[p],
                            Name(want) + " seed " + std::to_string(seed) + " section " +
                                std::to_string(s) + " problem " + std::to_string(p + 1));
        }
      }
    }
  }
}

TEST(ExamPapers, TheSameSeedGivesTheSamePaperAndAnotherSeedAnother) {
  const ExamFormat& format = *FindExamFormat(kFed, 6);
  // Flattens the whole paper into one list, so two papers are equal only if every row of every
  // problem agrees in order.
  const auto rows = [&](uint64_t seed) {
    std::vector<int64_t> all;
    // Looping over a data member of the returned paper keeps that temporary alive until the loop
    // ends. Going through a function that returns a reference would not, before C++23.
    for (const ExamSection& section : DrawPaper(format, seed).sections) {
      for (const ExamProblem& problem : section.problems) {
        all.insert(all.end(), problem.rows.begin(), problem.rows.end());
      }
    }
    return all;
  };
  EXPECT_EQ(rows(42), rows(42));
  EXPECT_NE(rows(42), rows(43));
  // The seed's paper stays the same from one build to the next: a printed paper's seed finds
  // its answers again.
  const ExamPaper paper = DrawPaper(*FindExamFormat(kLeague, 10), 7);
  // The running total goes 4, 8, 14, 22, 17, 13, within the rules for this section. A change in
  // the order or number of random draws can break this line, and with it the link between seeds
  // already printed and their answers.
  EXPECT_EQ(paper.sections[0].problems[0].rows, (std::vector<int64_t>{4, 4, 6, 8, -5, -4}));
}

TEST(ExamPapers, TheMentalPaperNumbersItsProblemsOnThroughItsGroups) {
  const ExamFormat& format = *FindExamFormat(kMental, 10);
  EXPECT_EQ(format.sections[0].firstProblem, 1);
  // Each group starts where the one before ends: 1 + 15 = 16, then 16 + 15 = 31.
  EXPECT_EQ(format.sections[1].firstProblem, 16);
  EXPECT_EQ(format.sections[2].firstProblem, 31);
}

// Answers with `right[s]` problems right in section s, the rest wrong or left out.
PaperAnswers AnswersWith(const ExamPaper& paper, const std::vector<int>& right) {
  // The right answers come first. After them, even indexes get a wrong number and odd ones are
  // left empty, so both ways of missing a problem are marked. `right` needs an entry for every
  // section, as it is indexed without a check.
  PaperAnswers answers;
  for (size_t s = 0; s < paper.sections.size(); ++s) {
    answers.emplace_back();
    for (int p = 0; p < static_cast<int>(paper.sections[s].problems.size()); ++p) {
      const int64_t answer = paper.sections[s].problems[p].answer;
      if (p < right[s]) {
        answers.back().push_back(answer);
      } else if (p % 2 == 0) {
        answers.back().push_back(answer + 1);
      } else {
        answers.back().push_back(std::nullopt);
      }
    }
  }
  return answers;
}

TEST(ExamMarking, PointsAndPassFollowEachBodysRule) {
  const struct {
    ExamBody body;
    int level;
    std::vector<int> right;
    std::vector<int> points;
    bool passed;
  } cases[] = {
      // The League passes every section on its own: 10 of 15 right is the mark.
      {kLeague, 10, {15, 10}, {150, 100}, true},
      {kLeague, 10, {15, 9}, {150, 90}, false},
      {kLeague, 10, {9, 15}, {90, 150}, false},
      // The Federation adds its sections: one paper passes 10級 at 60 and 9級 at 120.
      {kFed, 10, {6, 0}, {60, 0}, true},
      {kFed, 9, {6, 0}, {60, 0}, false},
      {kFed, 9, {2, 20}, {20, 100}, true},
      {kFed, 3, {10, 20, 8}, {100, 100, 40}, true},
      {kFed, 3, {10, 20, 7}, {100, 100, 35}, false},
      {kMental, 7, {15, 15, 10}, {150, 150, 100}, true},
      {kMental, 7, {15, 15, 9}, {150, 150, 90}, false},
  };
  // The cases sit on both sides of each border. The Federation's 3級 with 10, 20 and 8 right makes
  // 100 + 100 + 40 = 240 and passes, and one answer fewer makes 235 and fails. In the League, 150
  // points in one section cannot make up for 90 in the other.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(BodyKey(c.body)) + " " + std::to_string(c.level));
    // Any seed would do, since the points depend on how many answers are right and not on the
    // numbers drawn.
    const ExamPaper paper = DrawPaper(*FindExamFormat(c.body, c.level), 3);
    const PaperMarks marks = MarkPaper(paper, AnswersWith(paper, c.right));
    ASSERT_EQ(marks.sections.size(), c.points.size());
    int total = 0;
    for (size_t s = 0; s < c.points.size(); ++s) {
      EXPECT_EQ(marks.sections[s].right, c.right[s]);
      EXPECT_EQ(marks.sections[s].points, c.points[s]);
      total += c.points[s];
    }
    EXPECT_EQ(marks.points, total);
    EXPECT_EQ(marks.passed, c.passed);
  }
}

TEST(ExamMarking, MissingAnswerListsCountAsUnanswered) {
  const ExamPaper paper = DrawPaper(*FindExamFormat(kLeague, 12), 5);
  // One list with one answer: the other problems of the first section and the whole second section
  // have no entry at all. They count as not right instead of being read past the end.
  const PaperMarks marks = MarkPaper(paper, PaperAnswers{{paper.sections[0].problems[0].answer}});
  EXPECT_EQ(marks.sections[0].right, 1);
  EXPECT_EQ(marks.sections[1].right, 0);
  EXPECT_FALSE(marks.passed);
  // The format has two sections, and points for just one cannot pass it, though 150 is above that
  // section's mark of 100.
  EXPECT_FALSE(PassesPaper(*paper.format, std::vector<int>{150}));
}

}  // namespace
}  // namespace zorvella::exams
