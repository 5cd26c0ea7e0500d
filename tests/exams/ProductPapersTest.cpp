// The papers that need multiplication and division: which lessons open them, and each of them
// sat end to end and marked by its body's rule, every product problem worked by the coach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coach/ProductPlan.h"
#include "exams/ExamMenuWindow.h"
#include "exams/SittingTexts.h"
#include "problems/ExamOpening.h"
#include "problems/ExamSitting.h"

namespace zorvella::exams {
namespace {

std::vector<const ExamFormat*> ProductPapers() {
  std::vector<const ExamFormat*> papers;
  for (const ExamFormat* format : ExamMenuWindow::OfferedFormats()) {
    if (format->NeedsMultiplication()) papers.push_back(format);
  }
  return papers;
}

std::string NameOf(const ExamFormat& format) {
  return std::string(BodyKey(format.body)) + " " + std::to_string(format.level);
}

TEST(ExamOpening, EachPaperAsksForTheLessonsItsDigitsNeed) {
  struct Case {
    ExamBody body;
    int level;
    std::vector<int> lessons;
  };
  const Case cases[] = {
      {ExamBody::League, 10, {}},               // みとり算 only
      {ExamBody::FederationMental, 7, {}},      // in the head, みとり算 only
      {ExamBody::Federation, 10, {8, 9}},       // 3 digits × 1: up to 2 × 1
      {ExamBody::League, 9, {8, 9}},            // the same, no division
      {ExamBody::Federation, 8, {8, 9, 10, 12}},  // 4 digits × 1; 3 digits ÷ 1: not 2 × 2
      {ExamBody::League, 8, {8, 9, 12}},        // 3 × 1 and 3 ÷ 1
      {ExamBody::Federation, 7, {8, 9, 10, 11, 12, 13}},  // × 2 digits; ÷ 1 digit: not 2 ÷ 2
      {ExamBody::Federation, 3, {8, 9, 10, 11, 12, 13, 14}},
      {ExamBody::League, 6, {8, 9, 10, 11, 12, 13, 14}},
  };
  for (const Case& c : cases) {
    const ExamFormat& format = *FindExamFormat(c.body, c.level);
    EXPECT_EQ(LessonsNeeded(format), c.lessons) << NameOf(format);
  }
}

TEST(ExamOpening, APaperOpensOnlyWhenEveryLessonItAsksForIsPassed) {
  const ExamFormat& fed8 = *FindExamFormat(ExamBody::Federation, 8);
  const auto upTo = [](int last) { return [last](int lesson) { return lesson <= last; }; };
  EXPECT_FALSE(ExamOpens(fed8, upTo(7)));
  EXPECT_FALSE(ExamOpens(fed8, upTo(11))) << "lesson 12's division still to pass";
  EXPECT_TRUE(ExamOpens(fed8, upTo(12)));
  // Lesson 11 is not asked for, so a learner who left it out may sit the paper.
  EXPECT_TRUE(ExamOpens(fed8, [](int lesson) { return lesson != 11; }));
  EXPECT_TRUE(ExamOpens(*FindExamFormat(ExamBody::League, 10), [](int) { return false; }));
}

TEST(ExamOpening, TheMenuNamesTheLessonsRunsShortened) {
  struct Case {
    std::vector<int> lessons;
    const char* japanese;
    const char* english;
  };
  const Case cases[] = {
      {{8}, "レッスン 8の あとで うけられるよ", "Opens after lesson 8"},
      {{8, 9}, "レッスン 8・9の あとで うけられるよ", "Opens after lessons 8 and 9"},
      {{8, 9, 10, 12}, "レッスン 8〜10・12の あとで うけられるよ", "Opens after lessons 8–10 and 12"},
      {{8, 9, 12}, "レッスン 8・9・12の あとで うけられるよ", "Opens after lessons 8, 9 and 12"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpeningText(c.lessons, true), c.japanese);
    EXPECT_EQ(OpeningText(c.lessons, false), c.english);
  }
}

TEST(ProductPapers, TheMenuOffersTheLeaguesAndTheFederationsLevelsOfProducts) {
  std::vector<std::string> names;
  for (const ExamFormat* format : ProductPapers()) names.push_back(NameOf(*format));
  EXPECT_EQ(names, (std::vector<std::string>{"league 9", "league 8", "league 7", "league 6",
                                             "federation 10", "federation 9", "federation 8",
                                             "federation 7", "federation 6", "federation 5",
                                             "federation 4", "federation 3"}));
}

// Answers every problem right, but those of `wrongSection` wrong until only `rightThere` of them
// are right.
PaperMarks SitWith(const ExamFormat& format, uint64_t seed, int wrongSection, int rightThere) {
  ExamSitting sitting(format, seed);
  std::vector<int> rightSoFar(format.sections.size(), 0);
  while (!sitting.finished()) {
    const int section = sitting.place().section;
    const bool right = section != wrongSection || rightSoFar[section] < rightThere;
    ++rightSoFar[section];
    sitting.Answer(sitting.problem().answer + (right ? 0 : 1));
  }
  return sitting.Marks();
}

// The coach can show every product problem of the paper, and its replay ends on the answer.
void ExpectEveryProductShown(const ExamPaper& paper) {
  for (const ExamSection& section : paper.sections) {
    for (const ExamProblem& problem : section.problems) {
      if (problem.kind == SectionKind::Mitori) continue;
      coach::ProductPlan plan;
      ASSERT_TRUE(coach::ProductPlanner::Plan(ProductOf(problem), plan))
          << NameOf(*paper.format) << ": " << problem.rows[0] << ", " << problem.rows[1];
      EXPECT_EQ(plan.ReadAnswer(plan.end), problem.answer) << NameOf(*paper.format);
    }
  }
}

TEST(ProductPapers, EachIsSatEndToEndAndMarkedByItsBodysRule) {
  for (const ExamFormat* format : ProductPapers()) {
    SCOPED_TRACE(NameOf(*format));
    for (const uint64_t seed : {1u, 2u, 3u, 35u}) {
      ExpectEveryProductShown(DrawPaper(*format, seed));
      const PaperMarks full = SitWith(*format, seed, -1, 0);
      EXPECT_TRUE(full.passed);
      EXPECT_EQ(full.points, format->maxPoints());
    }
    for (int s = 0; s < static_cast<int>(format->sections.size()); ++s) {
      const SectionFormat& section = format->sections[s];
      if (format->rule == PassRule::EachSection) {
        // One section short of its mark fails the paper, whatever the others score.
        const int passing = section.passPoints / section.pointsEach;
        EXPECT_TRUE(SitWith(*format, 7, s, passing).passed) << "section " << s;
        EXPECT_FALSE(SitWith(*format, 7, s, passing - 1).passed) << "section " << s;
      } else {
        // The total decides: a section's misses fail the paper only when they take the total
        // below the mark.
        const int lost = format->maxPoints() - format->passPoints;
        const int spare = lost / section.pointsEach;
        const int rightAtMark = std::max(0, section.problems - spare);
        EXPECT_TRUE(SitWith(*format, 7, s, rightAtMark).passed) << "section " << s;
        if (rightAtMark > 0) {
          EXPECT_FALSE(SitWith(*format, 7, s, rightAtMark - 1).passed) << "section " << s;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zorvella::exams
