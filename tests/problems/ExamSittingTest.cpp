/*
 * Plays mock exam papers through ExamSitting and checks its clock, its order of problems and its
 * marks. The two formats are timed differently: the League paper gives each section its own clock
 * and a fixed order, while the mental paper runs one clock over groups taken in any order. The
 * tests drive a sitting by answering, passing over, turning to a part, letting seconds pass or
 * ending a part, then read its place, time and marks.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/ExamRecord.h"
#include "problems/ExamFormat.h"
#include "problems/ExamSitting.h"

namespace zorvella::exams {
namespace {

const ExamFormat& League10() { return *FindExamFormat(ExamBody::League, 10); }
const ExamFormat& Mental8() { return *FindExamFormat(ExamBody::FederationMental, 8); }

void AnswerRight(ExamSitting& sitting, int count) {
  // The problem is read afresh each time round, since an answer moves the sitting on to the next
  // one.
  for (int i = 0; i < count; ++i) sitting.Answer(sitting.problem().answer);
}
void AnswerWrong(ExamSitting& sitting, int count) {
  for (int i = 0; i < count; ++i) sitting.Answer(sitting.problem().answer + 1);
}

TEST(ExamSitting, TheLeaguesSectionsComeInTurnEachOnItsOwnClock) {
  ExamSitting sitting(League10(), 7);
  EXPECT_DOUBLE_EQ(sitting.SecondsLeft(), 7 * 60);
  EXPECT_FALSE(sitting.TurnTo(1)) << "the League's sections are sat in their order";
  sitting.Pass(100.0);
  AnswerRight(sitting, 15);
  EXPECT_EQ(sitting.place(), (ProblemPlace{1, 0}));
  EXPECT_DOUBLE_EQ(sitting.SecondsLeft(), 7 * 60) << "section B starts with its whole time";
  AnswerRight(sitting, 9);
  // Section B's time runs out with six problems unanswered.
  sitting.Pass(7 * 60 + 30.0);
  ASSERT_TRUE(sitting.finished());
  // The pass of 450 seconds overruns section B's 420, and only those 420 count: 100 + 420 = 520.
  EXPECT_EQ(sitting.SecondsUsed(), 100 + 7 * 60);
  const PaperMarks marks = sitting.Marks();
  // A right answer is worth 10 points, so 15 give 150 here and 9 give 90 in section B.
  EXPECT_EQ(marks.sections[0].points, 150);
  EXPECT_EQ(marks.sections[1].points, 90);
  EXPECT_FALSE(marks.passed) << "a failed section fails the paper, whatever the total";
  EXPECT_EQ(sitting.Missed().size(), 6u);
  // Nothing moves once the paper is in.
  sitting.Answer(1);
  sitting.Pass(10.0);
  EXPECT_EQ(sitting.SecondsUsed(), 100 + 7 * 60);
}

TEST(ExamSitting, APassedOverProblemComesBackAfterTheOthersOfItsPart) {
  struct Case {
    const char* what;
    const ExamFormat& format;
    int problems;  // in the part the pass-over wraps round
  };
  // A pass-over wraps within what one clock times: the 15 problems of the League's first section,
  // but all 50 of the mental paper.
  const Case cases[] = {{"League section", League10(), 15}, {"mental paper", Mental8(), 50}};
  for (const Case& c : cases) {
    ExamSitting sitting(c.format, 3);
    sitting.PassOver();
    EXPECT_EQ(sitting.place(), (ProblemPlace{0, 1})) << c.what;
    AnswerRight(sitting, c.problems - 1);
    EXPECT_EQ(sitting.place(), (ProblemPlace{0, 0})) << c.what;
    EXPECT_FALSE(sitting.finished()) << c.what;
    sitting.PassOver();  // the only one left stays before the learner
    EXPECT_EQ(sitting.place(), (ProblemPlace{0, 0})) << c.what;
    AnswerWrong(sitting, 1);
    EXPECT_EQ(sitting.Missed().front(), (ProblemPlace{0, 0})) << c.what;
    // The wrong answer costs its own 10 points and no more: 14 * 10 = 140 for the League, 49 * 10
    // = 490 for the mental paper.
    EXPECT_EQ(sitting.Marks().points, (c.problems - 1) * 10) << c.what;
  }
}

TEST(ExamSitting, TheMentalPapersGroupsTakeAnyOrderUnderOneClock) {
  ExamSitting sitting(Mental8(), 11);
  ASSERT_TRUE(sitting.TurnTo(2));
  EXPECT_EQ(sitting.place(), (ProblemPlace{2, 0}));
  AnswerRight(sitting, 20);
  EXPECT_EQ(sitting.place(), (ProblemPlace{0, 0})) << "on to the first group left";
  EXPECT_FALSE(sitting.TurnTo(2)) << "each problem is answered once";
  EXPECT_EQ(sitting.place(), (ProblemPlace{0, 0}));
  sitting.Pass(60.0);
  AnswerRight(sitting, 3);
  ASSERT_TRUE(sitting.TurnTo(0));
  EXPECT_EQ(sitting.place(), (ProblemPlace{0, 3})) << "back at its first unanswered problem";
  EXPECT_THROW(sitting.TurnTo(3), std::out_of_range);
  // The 60 seconds came off the paper's one clock of 12 minutes, so turning to another group
  // neither restarts it nor gives time back.
  EXPECT_DOUBLE_EQ(sitting.SecondsLeft(), 11 * 60);
  sitting.Pass(11 * 60.0);
  ASSERT_TRUE(sitting.finished());
  EXPECT_EQ(sitting.SecondsUsed(), 12 * 60);
  const PaperMarks marks = sitting.Marks();
  // 20 right in group 2 and 3 in group 0 make 23 * 10.
  EXPECT_EQ(marks.points, 230);
  EXPECT_FALSE(marks.passed) << "8級 passes at 350";
}

TEST(ExamSitting, DoneEndsThePartTheClockTimes) {
  ExamSitting league(League10(), 5);
  // Done closes only what the running clock times, so the League paper needs two calls to finish
  // and the mental paper one.
  league.Done();
  EXPECT_EQ(league.place(), (ProblemPlace{1, 0}));
  EXPECT_FALSE(league.finished());
  league.Done();
  EXPECT_TRUE(league.finished());
  ExamSitting mental(Mental8(), 5);
  AnswerRight(mental, 40);
  mental.Done();
  ASSERT_TRUE(mental.finished());
  EXPECT_TRUE(mental.Marks().passed) << "400 of 500 passes 8級";
}

// Every paper a learner can sit fits the bounds its sitting is saved within.
TEST(ExamSitting, EveryPaperFitsTheSavedSittingsBounds) {
  for (const ExamFormat& format : ExamFormats()) {
    const std::string what = std::string(BodyKey(format.body)) + " " + std::to_string(format.level);
    EXPECT_LE(format.sections.size(), ExamRecord::kMostSections) << what;
    EXPECT_GE(format.level, ExamRecord::kFewestLevel) << what;
    EXPECT_LE(format.level, ExamRecord::kMostLevel) << what;
    EXPECT_LE(format.totalSeconds(), ExamRecord::kMostSeconds) << what;
    for (const SectionFormat& section : format.sections) {
      EXPECT_LE(section.maxPoints(), ExamRecord::kMostSectionPoints) << what;
    }
  }
}

}  // namespace
}  // namespace zorvella::exams
