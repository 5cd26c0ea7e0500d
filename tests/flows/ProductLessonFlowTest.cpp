// The multiplication and division lessons in the running application: the title's second page
// of lessons, opened by lesson 7's test; a learner who taps Hint and follows only the lit beads
// through a practice series of each lesson gets every answer right, read at the lesson's unit
// point; the last lesson's test leads nowhere further; Show me works a wrong problem on the
// board to the answer at its unit point.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "abacus/BeadCue.h"
#include "abacus/Soroban.h"
#include "coach/ProductPhrases.h"
#include "coach/ProductPlan.h"
#include "core/ApplicationData.h"
#include "guidance/BeadCoach.h"
#include "guidance/CoachReplay.h"
#include "hosts/headless/HeadlessHost.h"
#include "lessons/PracticeResult.h"
#include "platform/FadeGroup.h"
#include "problems/ProblemPanel.h"
#include "problems/ProductLesson.h"
#include "products/ProductLessonTable.h"
#include "progress/LearnerProgress.h"
#include "scene/ApplicationScene.h"
#include "scene/LessonTopics.h"
#include "support/LessonPathDriver.h"

namespace zorvella {
namespace {

constexpr int kFirst = kFirstProductLesson - 1;  // lesson 8, as the store counts lessons
constexpr const char* kRowHint = "RowHintBubble";

class ProductLessonFlowTest : public ::testing::Test {
 protected:
  ProductLessonFlowTest() : host_(BuildApplicationScene), path_(host_) { host_.Step(); }

  ApplicationData& store() { return *host_.Object("AppData").GetComponent<ApplicationData>(); }
  BoardCue& cue() { return *host_.Object("Soroban").GetComponent<BoardCue>(); }
  Soroban& board() { return *host_.Object("Soroban").GetComponent<Soroban>(); }
  BeadCoach& coach(int lesson) {
    return *host_.Object(LessonPathDriver::PracticePath(lesson) + "/Coach")
                .GetComponent<BeadCoach>();
  }

  // Taps Hint on each problem of a series and follows the coach until it points at Answer.
  void PlaySeriesByTheLight(int lesson) {
    const std::string practice = LessonPathDriver::PracticePath(lesson);
    host_.Tap(practice + "/StartButton");
    host_.Step(2);
    for (int problem = 0; problem < 5; ++problem) {
      const ProblemPanel& asked = path_.CurrentProblem(practice);
      const coach::ProductPlan* plan = asked.ProductPlanOf();
      ASSERT_NE(plan, nullptr);
      SCOPED_TRACE(plan->problem.Text());
      host_.Tap(practice + "/HintButton");
      host_.Step(2);
      ASSERT_TRUE(coach(lesson).following());
      for (int move = 0; move < 60 && !cue().lit().empty(); ++move) {
        ASSERT_EQ(cue().tone(), CueTone::Next);
        // Each step's light is voiced by its 九九 (a quotient digit by the digit it sets).
        const coach::ProductStep* step = plan->StepOfRow(coach(lesson).path().cue().row);
        if (step != nullptr && step->kind != coach::ProductStepKind::SetQuotient) {
          const std::string phrase = host_.Text(practice + "/Coach/Note/PhraseText");
          EXPECT_NE(phrase.find(coach::ProductPhrases::Step(*step, false)), std::string::npos)
              << phrase;
        }
        path_.board().Make(cue().lit().front());
        host_.Step(2);
      }
      ASSERT_TRUE(coach(lesson).finished());
      EXPECT_EQ(path_.board().Value(), plan->end);
      EXPECT_EQ(host_.Text("SorobanValue/ValueText"), std::to_string(asked.ExpectedAnswerValue));
      host_.Tap(std::string(kRowHint) + "/Card");
      host_.Step(2);
      host_.Tap(practice + "/AnswerButton");
      host_.Step(2);
    }
    host_.Step(240);
  }

  HeadlessHost host_;
  LessonPathDriver path_;
};

TEST_F(ProductLessonFlowTest, TheSecondPageOfLessonsOpensWithLessonSevensTest) {
  EXPECT_FALSE(host_.IsShown("Title/PageButton"));
  EXPECT_FALSE(host_.IsShown("Title/LessonButton" + std::to_string(kFirst)));
  for (int lesson = 0; lesson < kFirst; ++lesson) store().SetTestFinished(lesson);
  host_.Restart();
  host_.Step(30);
  // The title opens on the lessons to do next; its button turns back to the first seven.
  EXPECT_TRUE(host_.IsShown("Title/LessonButton" + std::to_string(kFirst)));
  EXPECT_FALSE(host_.IsShown("Title/LessonButton0"));
  EXPECT_EQ(host_.Text("Title/PageButton"), "◀ Add & subtract");
  path_.Press("Title/PageButton");
  EXPECT_TRUE(host_.IsShown("Title/LessonButton0"));
  EXPECT_FALSE(host_.IsShown("Title/LessonButton" + std::to_string(kFirst)));
  EXPECT_EQ(host_.Text("Title/PageButton"), "Multiply & divide ▶");
  // Only the first product lesson is open.
  path_.Press("Title/PageButton");
  path_.OpenLesson(kFirst);
  EXPECT_TRUE(host_.IsShown(LessonPathDriver::LessonPath(kFirst) + "/Menu"));
  if (kFirst + 1 < kLessonCount) {
    EXPECT_FALSE(store().GetLessonEnabled(kFirst + 1));
  }
}

// The board has the rods every admitted problem of every lesson works on, with its unit point.
TEST_F(ProductLessonFlowTest, TheBoardHoldsEveryProblemOfEveryLesson) {
  for (const LessonProblem::ProductLessonRule& rule : LessonProblem::ProductLessons()) {
    int rods = 0;
    rule.ForEachAdmitted([&rods](const LessonProblem::ProductProblem& problem) {
      coach::ProductPlan plan;
      ASSERT_TRUE(coach::ProductPlanner::Plan(problem, plan)) << problem.Text();
      rods = std::max({rods, plan.rodCount, plan.unitRod + 1});
    });
    EXPECT_LE(rods, board().ColumnCount()) << "lesson " << rule.lesson;
  }
}

TEST_F(ProductLessonFlowTest, FollowingOnlyTheLitBeadsAnswersEveryProblemOfEachLessonRight) {
  for (int lesson = kFirst; lesson < kLessonCount; ++lesson) {
    SCOPED_TRACE("lesson " + std::to_string(lesson + 1));
    path_.ReachLesson(lesson);
    path_.Press(LessonPathDriver::LessonPath(lesson) + "/Menu/PracticeButton");
    const int unitRod = kProductLessonTable[static_cast<size_t>(lesson - kFirst)].unitRod;
    EXPECT_EQ(board().unitRod(), unitRod);
    EXPECT_TRUE(host_.IsShown("Soroban/Bar/UnitMark" + std::to_string(unitRod)));
    PlaySeriesByTheLight(lesson);
    const std::string practice = LessonPathDriver::PracticePath(lesson);
    EXPECT_TRUE(host_.Object(practice + "/ResultWindow")
                    .GetComponent<PracticeResult>()
                    ->reveal()
                    .AllRight());
    EXPECT_EQ(store().GetLessonPracticeCnt(lesson), 1) << "a perfect series";
    // The answers went to the times tables' techniques.
    const Progress& progress = store().GetProgress();
    EXPECT_TRUE(std::any_of(
        progress.mastery.begin(), progress.mastery.end(),
        [](const TechniqueProgress& t) { return t.key.rfind("kuku-", 0) == 0 && t.tried > 0; }));
    // Leaving gives the plain board back.
    path_.Press(practice + "/FinishButton");
    EXPECT_EQ(board().unitRod(), 0);
    EXPECT_TRUE(host_.IsShown("Soroban/Bar/UnitMark3"));
  }
}

TEST_F(ProductLessonFlowTest, ATestPassedOpensTheNextLessonAndTheLastLeadsNoFurther) {
  std::set<int> lessons = {kFirst, kLessonCount - 1};
  for (const int lesson : lessons) {
    SCOPED_TRACE("lesson " + std::to_string(lesson + 1));
    path_.ReachLesson(lesson);
    for (int run = 0; run < 5; ++run) store().IncLessonPracticeCnt(lesson);
    path_.Press(LessonPathDriver::LessonPath(lesson) + "/Menu/BackButton");
    path_.OpenLesson(lesson);
    path_.Press(LessonPathDriver::LessonPath(lesson) + "/Menu/TestButton");
    path_.PlayTest(lesson);
    EXPECT_TRUE(store().GetTestFinished(lesson));
    // The parent's page follows it with the others.
    const std::vector<TestRecord>& tests = store().GetProgress().tests;
    EXPECT_TRUE(std::any_of(tests.begin(), tests.end(), [lesson](const TestRecord& test) {
      return test.lesson == lesson + 1 && test.passedDay > 0;
    }));
    const bool last = lesson == kLessonCount - 1;
    EXPECT_EQ(host_.IsShown(LessonPathDriver::TestPath(lesson) + "/NextLessonButton"), !last);
    // The last lesson of multiplication and division ends its course with the final note.
    EXPECT_EQ(host_.Text(LessonPathDriver::TestPath(lesson) + "/ResultWindow/NoticeText") ==
                  "Congratulations on passing \nthe final exam!!",
              last);
    if (!last) {
      EXPECT_TRUE(store().GetLessonEnabled(lesson + 1));
    }
  }
  // Reaching the last lesson passed every lesson before it.
  EXPECT_EQ(store().PassedProductLessons(), kLessonCount - kFirst);
}

TEST_F(ProductLessonFlowTest, ShowMeWorksAWrongProblemToTheAnswerAtItsUnitPoint) {
  const int lesson = kLessonCount - 1;
  path_.ReachLesson(lesson);
  path_.Press(LessonPathDriver::LessonPath(lesson) + "/Menu/PracticeButton");
  const std::string practice = LessonPathDriver::PracticePath(lesson);
  const std::string details = practice + "/ResultWindow/Details";
  host_.Tap(practice + "/StartButton");
  host_.Step(2);
  const ProblemPanel& wrong = path_.CurrentProblem(practice);
  path_.AnswerSeries(practice, 5, 0);
  host_.Step(240);
  host_.Tap(practice + "/ResultWindow/Slot1");
  host_.Step(2);
  const std::string asked = wrong.ProductPlanOf()->problem.Text();
  EXPECT_NE(host_.Text(details + "/DetailText").find("Problem: " + asked), std::string::npos)
      << host_.Text(details + "/DetailText");
  host_.Tap(details + "/ShowMeButton");
  const CoachReplay& replay = *host_.Object(details).GetComponent<CoachReplay>();
  ASSERT_TRUE(replay.playing());
  bool voiced = false;
  for (int frame = 0; replay.playing() && frame < 60 * 300; ++frame) {
    host_.Step();
    voiced = voiced || host_.Text(details + "/ReplayText").find(" × ") != std::string::npos;
  }
  EXPECT_FALSE(replay.playing());
  EXPECT_TRUE(voiced) << "each step is told by its 九九";
  EXPECT_EQ(board().ValueAtUnitRod(), wrong.ExpectedAnswerValue);
  EXPECT_EQ(host_.Text(details + "/ReplayText"),
            "The answer is " + std::to_string(wrong.ExpectedAnswerValue) + ".");
}

}  // namespace
}  // namespace zorvella
