// The flash-anzan ladder and the hidden-beads problems as the progress screen and the parent's
// page show them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "hosts/headless/HeadlessHost.h"
#include "problems/GenerationRule.h"
#include "progress/LadderProgress.h"
#include "progress/LearnerProgress.h"
#include "progress/ProgressReport.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

// A level's record holds the tests taken, the best score and the last score, in that order. The
// mark follows the best: the last stays at 20 throughout the table, so it cannot be what earns a
// ◯. The record text shows the last instead, so {3, 90, 20} reads "20 (3 tests)".
TEST(LadderProgressTest, ALevelIsMarkedByItsBestTestAndShowsItsLast) {
  struct Case {
    int best;
    const char* name;
  };
  // 70 passes; 50 and 60 nearly pass; below is no mark at all.
  const Case cases[] = {{100, "Grade 10 ◯"}, {70, "Grade 10 ◯"}, {60, "Grade 10 △"},
                        {50, "Grade 10 △"},  {40, "Grade 10"},   {0, "Grade 10"}};
  for (const Case& c : cases) {
    AnzanRecord ladder;
    ladder.levels[0] = {3, c.best, 20};
    EXPECT_EQ(ladder_progress::CellName(ladder, 0, false), c.name) << c.best;
  }
  AnzanRecord ladder;
  // Index 0 is Grade 10 and the index rises with the level, which puts the tenth dan at 19. The
  // true passed below asks for the Japanese text.
  ladder.levels[19] = {1, 90, 90};
  EXPECT_EQ(ladder_progress::CellName(ladder, 19, true), "10{段|だん} ◯");
  EXPECT_EQ(ladder_progress::CellRecord({3, 90, 20}, false), "20 (3 tests)");
  EXPECT_EQ(ladder_progress::CellRecord({1, 90, 90}, true), "90てん 1かい");
  EXPECT_EQ(ladder_progress::CellRecord({}, true), "–") << "before any test";
}

TEST(LadderProgressTest, TheParentsPageListsTheLevelsTestedTheNextOneAndTheHiddenBeads) {
  AnzanRecord ladder;
  ladder.levels[0] = {2, 80, 60};
  ladder.levels[1] = {1, 50, 50};
  Progress record;
  // The last two numbers of a day are its hidden-beads problems and how many of them were right.
  // The page adds up the days: 4 + 2 = 6 problems, 3 + 1 = 4 right.
  record.days = {{20000, 10, 8, 0, 0, 0, 0, "", 4, 3}, {20001, 5, 5, 0, 0, 0, 0, "", 2, 1}};
  const std::string english = ladder_progress::HtmlSection(ladder, record, false);
  // Grade 9 has a best of 50, which only nearly passes, so it has a row as a tested level and is
  // also the next one to take.
  for (const char* part :
       {"<tr><td>Grade 10</td><td>passed</td><td>2 tests</td><td>80</td><td>60</td></tr>",
        "<tr><td>Grade 9</td><td>nearly passed</td><td>1 test</td><td>50</td><td>50</td></tr>",
        "Next to take: Grade 9", "Hidden beads: 6 problems (4 right)"}) {
    EXPECT_NE(english.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(english.find("Grade 8"), std::string::npos) << "a level never tested has no row";
  const std::string japanese = ladder_progress::HtmlSection(ladder, record, true);
  for (const char* part : {"<tr><td>10級</td><td>合格</td><td>2回</td><td>80</td><td>60</td></tr>",
                           "つぎに受けるのは 9級", "見えないそろばん：6問（正解 4）"}) {
    EXPECT_NE(japanese.find(part), std::string::npos) << part;
  }

  AnzanRecord climbed;
  // Taken by reference, so that the scores land in the record itself.
  for (AnzanLevelRecord& level : climbed.levels) level = {1, 100, 100};
  const std::string top = ladder_progress::HtmlSection(climbed, {}, false);
  EXPECT_EQ(top.find("Next to take"), std::string::npos) << "every level passed";
  EXPECT_NE(ladder_progress::HtmlSection({}, {}, false).find("No level tested yet."),
            std::string::npos);
}

// Runs the whole application scene in a headless host. The constructor's Step comes before a test
// looks up the scene's objects by name.
class LadderScreenTest : public ::testing::Test {
 protected:
  LadderScreenTest() : host_(BuildApplicationScene) { host_.Step(); }
  LearnerProgress& progress() {
    return *host_.Object("LearnerProgress").GetComponent<LearnerProgress>();
  }
  ApplicationData& store() { return *host_.Object("AppData").GetComponent<ApplicationData>(); }
  // Reports how much of the board was seen first and the answer second, since the answer is
  // counted under the sight reported before it.
  void AnswerOnABoard(coach::BoardSight sight, bool right) {
    progress().BoardSeen(sight);
    const std::vector<int32_t> rows = {3, 4};
    progress().Answered(*LessonProblem::GenerationRule::PlaceRows(rows, 2), 0, right);
  }

  HeadlessHost host_;
};

TEST_F(LadderScreenTest, TheMentalMathPageAndThePrintablePageShowTheLadder) {
  // Level 0 keeps the ◯ of its 80 although the later 60 would only nearly pass, while its record
  // text shows that 60. Level 1 has a single 50, and level 2 stays untested to show the dash.
  store().AddAnzanResult(0, 80);
  store().AddAnzanResult(0, 60);
  store().AddAnzanResult(1, 50);
  // Answers on a Gone or Faint board count as hidden beads and the one on a Full board does not,
  // which leaves 2 problems with 1 right. The last BoardSeen has no answer after it and adds
  // nothing.
  AnswerOnABoard(coach::BoardSight::Gone, true);
  AnswerOnABoard(coach::BoardSight::Faint, false);
  AnswerOnABoard(coach::BoardSight::Full, true);
  progress().BoardSeen(coach::BoardSight::Full);
  host_.Tap("Title/ProgressButton");
  host_.Step(60);
  host_.Tap("Progress/Tab4");
  host_.Step(30);
  EXPECT_EQ(host_.Text("Progress/Ladder/Level0"), "Grade 10 ◯");
  EXPECT_EQ(host_.Text("Progress/Ladder/Record0"), "60 (2 tests)");
  EXPECT_EQ(host_.Text("Progress/Ladder/Level1"), "Grade 9 △");
  EXPECT_EQ(host_.Text("Progress/Ladder/Record2"), "–");
  EXPECT_NE(host_.Text("Progress/Ladder/Note").find("Hidden beads: 2 problems (1 right)"),
            std::string::npos);

  host_.Tap("Progress/ExportButton");
  host_.Step();
  std::string html;
  // Reads the written page back from the data folder, so the file must carry the same figures as
  // the screen. Without the file the searches below would have nothing to look in, so the test
  // stops here.
  ASSERT_TRUE(host_.files().ReadFile(host_.dataDir() + ProgressReport::kFileName, html));
  EXPECT_NE(html.find("<tr><td>Grade 10</td><td>passed</td><td>2 tests</td>"), std::string::npos);
  EXPECT_NE(html.find("Hidden beads: 2 problems (1 right)"), std::string::npos);
}

}  // namespace
}  // namespace zorvella
