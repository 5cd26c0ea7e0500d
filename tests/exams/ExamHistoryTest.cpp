/*
 * Checks how stored exam sittings are turned into results a parent or child can read. One group
 * builds sitting records by hand and has them judged against the rule of their exam body. Another
 * runs a live sitting and reduces it to the record that is kept. The rest cover the text made from
 * such data: the clock, a problem on one line or in a column, and the HTML section listing the
 * sittings in both languages. The hand-made records share one helper, so their time and day are
 * the same throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exams/ExamHistory.h"
#include "exams/SittingTexts.h"
#include "exams/SittingsHtml.h"

namespace zorvella::exams {
namespace {

// Makes one section per entry of `points`. The fixed 300 seconds show as 5:00 on the parents'
// page, and day 20820, counted from 1 January 1970, shows as 2027/1/2.
ExamSittingRecord Sitting(const char* body, int level, std::vector<int32_t> points,
                          bool abandoned = false) {
  ExamSittingRecord sitting{body, level, {}, 300, 20820, abandoned};
  for (const int32_t p : points) sitting.sections.push_back({p});
  return sitting;
}

TEST(ExamHistory, EachSittingIsJudgedByItsBodysRuleNewestFirst) {
  ExamRecord record;
  record.sittings = {
      Sitting("league", 10, {150, 90}),         // 240 in all, but B under 100: failed
      Sitting("league", 10, {100, 100}),        // both at the mark: passed
      Sitting("mental", 10, {150, 100, 0}),     // 250 in all passes the mental 10級
      Sitting("mental", 7, {150, 150, 90}),     // 390 of the 400 that 7級 needs
      Sitting("league", 12, {150, 150}, true),  // left halfway: neither
      // Sittings no paper of ours matches say nothing true and are passed by.
      Sitting("abacus-club", 10, {150, 150}),
      Sitting("league", 2, {150, 150}),
      Sitting("league", 10, {150}),
  };
  const std::vector<PastSitting> past = PastSittings(record);
  ASSERT_EQ(past.size(), 5u);
  const SittingOutcome expected[] = {SittingOutcome::Abandoned, SittingOutcome::Failed,
                                     SittingOutcome::Passed, SittingOutcome::Passed,
                                     SittingOutcome::Failed};
  // The last three sittings are dropped and the other five reversed, so past[0] is sittings[4] and
  // past[4] is sittings[0]. The addresses are compared because each result points into `record`,
  // which must therefore outlive `past` and keep its vector unchanged.
  for (size_t i = 0; i < past.size(); ++i) {
    EXPECT_EQ(past[i].outcome, expected[i]) << i;
    EXPECT_EQ(past[i].record, &record.sittings[4 - i]) << i;
  }
  EXPECT_EQ(past[4].points, 240);
  // Three sittings are league 10, but the one with a single section does not fit the paper. That
  // leaves {100, 100} first, as the newer, and then {150, 90}.
  const std::vector<PastSitting> league10 =
      PastSittings(record, FindExamFormat(ExamBody::League, 10));
  ASSERT_EQ(league10.size(), 2u);
  EXPECT_EQ(league10[0].outcome, SittingOutcome::Passed);
}

TEST(ExamHistory, ASittingIsKeptWithItsSectionsTimeAndWhetherItWasLeft) {
  ExamSitting sitting(*FindExamFormat(ExamBody::League, 14), 9);
  // Twelve right answers at 10 points each all fall in the first section, giving {120}. The
  // untouched second section is still recorded, as {0}.
  for (int i = 0; i < 12; ++i) sitting.Answer(sitting.problem().answer);
  // The record holds whole seconds, so 61.4 is kept as 61.
  sitting.Pass(61.4);
  const ExamSittingRecord kept = RecordOf(sitting, true, 20830);
  EXPECT_EQ(kept, (ExamSittingRecord{"league", 14, {{120}, {0}}, 61, 20830, true}));
}

TEST(SittingTexts, TheClockCountsAPartOfASecondAsAWholeOne) {
  // Seconds are rounded up before they are split: 419.2 becomes 420, shown as 7:00. Time below
  // zero stays at 0:00.
  const std::pair<double, const char*> cases[] = {{420.0, "7:00"}, {419.2, "7:00"}, {61.0, "1:01"},
                                                  {0.2, "0:01"},   {0.0, "0:00"},   {-3.0, "0:00"}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(ClockText(seconds), shown) << seconds;
}

TEST(SittingTexts, AProblemReadsOnOneLineWithItsRowsTakenAway) {
  // The rows add up to the answer: 12 − 7 + 1,045 = 1,050. The expected texts use the true minus
  // sign, not the ASCII hyphen.
  ExamProblem problem{SectionKind::Mitori, {12, -7, 1045}, 1050};
  EXPECT_EQ(ProblemLine(problem), "12 − 7 + 1,045 = 1,050");
  EXPECT_EQ(RowsColumn(problem), "12\n−7\n1,045");
}

TEST(SittingsHtml, TheParentsPageListsEverySittingWithItsResult) {
  ExamRecord record;
  EXPECT_NE(SittingsSectionHtml(record, false).find("None sat yet."), std::string::npos);
  record.sittings = {Sitting("league", 10, {150, 90}), Sitting("mental", 9, {40, 0, 0}, true)};
  struct Case {
    bool japanese;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {false,
       {"Stopped halfway", "Not passed", "Adding a column B 90", "240/300", "5:00", "2027/1/2"}},
      {true, {"途中でやめた", "不合格", "見取算B 90", "全国珠算教育連盟", "暗算検定"}},
  };
  for (const Case& c : cases) {
    // Both languages render the same record, so the mental sitting, added last and left halfway,
    // has to come before the failed league one in each.
    const std::string html = SittingsSectionHtml(record, c.japanese);
    for (const std::string& text : c.shown) {
      EXPECT_NE(html.find(text), std::string::npos) << text;
    }
    // Newest first.
    EXPECT_LT(html.find(c.japanese ? "途中でやめた" : "Stopped halfway"),
              html.find(c.japanese ? "不合格" : "Not passed"));
  }
}

}  // namespace
}  // namespace zorvella::exams
