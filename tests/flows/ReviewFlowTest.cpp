#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "abacus/Soroban.h"
#include "coach/ProductPlan.h"
#include "coach/Technique.h"
#include "core/ApplicationData.h"
#include "guidance/CoachReplay.h"
#include "hosts/headless/HeadlessHost.h"
#include "lessons/MarkReveal.h"
#include "lessons/PracticeResult.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "progress/LearnerProgress.h"
#include "review/ReviewProblem.h"
#include "scene/ApplicationScene.h"
#include "support/LessonPathDriver.h"

namespace zorvella {
namespace {

using coach::IndexOf;
using coach::TechniqueGroup;

constexpr const char* kReview = "Drills/Review";

// Whether `set` holds a friend of 10 (plain or with the 5bead).
bool HasTensFriend(const coach::TechniqueSet& set) {
  for (const coach::Technique& technique : coach::Techniques()) {
    if (set[IndexOf(technique.id)] && technique.group == TechniqueGroup::FriendsOf10) return true;
  }
  return false;
}

double KnownOfTens(LearnerProgress& progress) {
  double total = 0.0;
  for (const coach::Technique& technique : coach::Techniques()) {
    if (technique.group == TechniqueGroup::FriendsOf10) {
      total += progress.Book().model().Of(technique.id).known;
    }
  }
  return total;
}

class ReviewFlowTest : public ::testing::Test {
 protected:
  ReviewFlowTest() : host_(BuildApplicationScene), path_(host_) {
    Random::InitState(1919);
    host_.Step();
  }

  LearnerProgress& progress() {
    return *host_.Object("LearnerProgress").GetComponent<LearnerProgress>();
  }
  std::string FileText(const char* file) {
    std::string text;
    host_.files().ReadFile(host_.dataDir() + file, text);
    return text;
  }

  HeadlessHost host_;
  LessonPathDriver path_;
};

TEST_F(ReviewFlowTest, MissedFriendsOfTenComeBackInTheReviewAndFillAsTheyAreAnsweredRight) {
  EXPECT_FALSE(host_.IsShown("Title/ReviewButton")) << "nothing to review before lesson 2";
  for (int lesson = 0; lesson < 4; ++lesson) {
    path_.OpenLesson(lesson);
    path_.CompleteLesson(lesson);
    path_.Press(LessonPathDriver::LessonPath(lesson) + "/Menu/BackButton");
    // The first pass of lesson 3's test asks for a store review instead of the title.
    if (host_.IsShown("RateDialog")) path_.Press("RateDialog/Card/BackButton");
    EXPECT_EQ(host_.IsShown("Title/ReviewButton"), lesson >= 1) << "after lesson " << lesson + 1;
  }

  // Lesson 5's practice, every answer wrong: each problem carries and borrows with a friend of 10.
  path_.OpenLesson(4);
  path_.ReadExplanation(4);
  path_.Press(LessonPathDriver::LessonPath(4) + "/Menu/PracticeButton");
  path_.PlayPractice(4, 0);
  for (int i = 0; i < 2; ++i) {
    path_.Press(LessonPathDriver::PracticePath(4) + "/RetryWrongButton");
    path_.AnswerSeries(LessonPathDriver::PracticePath(4), 1, 0);
  }
  path_.Press(LessonPathDriver::PracticePath(4) + "/RetryNewButton");
  path_.AnswerSeries(LessonPathDriver::PracticePath(4), 5, 0);
  for (int i = 0; i < 5; ++i) {
    path_.Press(LessonPathDriver::PracticePath(4) + "/RetryNewButton");
    for (int n = 0; n < 5; ++n) path_.Answer(LessonPathDriver::PracticePath(4), false);
    host_.Step(600);
  }
  path_.Press(LessonPathDriver::PracticePath(4) + "/FinishButton");
  path_.Press(LessonPathDriver::LessonPath(4) + "/Menu/BackButton");
  const std::string lessonsBefore = FileText(ApplicationData::LESSON_LIST_FILE);
  const double tensBefore = KnownOfTens(progress());

  path_.Press("Title/ReviewButton");
  ASSERT_TRUE(host_.IsShown(kReview));
  path_.Press(std::string(kReview) + "/StartButton");
  // The review aims at the few least known techniques: the missed friends of 10 among them,
  // beside any technique of the open lessons that no problem has asked yet.
  int tens = 0;
  for (int n = 0; n < 5; ++n) {
    const auto& problem = dynamic_cast<const ReviewProblem&>(path_.CurrentProblem(kReview));
    EXPECT_TRUE(problem.Trained().any()) << "review problem " << n;
    tens += HasTensFriend(problem.Trained());
    path_.Answer(kReview, true);
  }
  EXPECT_GE(tens, 3);
  host_.Step(600);
  const std::string note = host_.Text(std::string(kReview) + "/ResultWindow/NoticeText");
  EXPECT_NE(note.find("You practised:\nFriends of 10: "), std::string::npos) << note;
  EXPECT_GT(KnownOfTens(progress()), tensBefore) << "the bars fill";
  EXPECT_EQ(FileText(ApplicationData::LESSON_LIST_FILE), lessonsBefore)
      << "a review counts toward no lesson";

  const coach::MasteryModel model = progress().Book().model();
  const Progress record = progress().Book().record();
  path_.Press(std::string(kReview) + "/FinishButton");
  EXPECT_TRUE(host_.IsShown("Title"));
  host_.Restart();
  host_.Step();
  EXPECT_EQ(progress().Book().record(), record) << "the progress survives a restart";
  EXPECT_EQ(progress().Book().model().AnswerCount(), model.AnswerCount());
  int answered = 0;
  for (const DayProgress& day : record.days) answered += day.problems;
  // Four lessons of five series and a test, then lesson 5's series and retries and the review.
  EXPECT_EQ(answered, 4 * (5 * 5 + 10) + 5 + 2 + 5 + 25 + 5);
  for (const LogEntry& entry : host_.log()) {
    EXPECT_EQ(entry.level, LogLevel::Info) << entry.message;
  }
}

// Whether `set` holds a technique of `group`.
bool HasGroup(const coach::TechniqueSet& set, TechniqueGroup group) {
  for (const coach::Technique& technique : coach::Techniques()) {
    if (set[IndexOf(technique.id)] && technique.group == group) return true;
  }
  return false;
}

// Passing lesson 2 opens lesson 3, whose friends of 5 are the least known of all: the review
// leaves them alone until lesson 3's explanation has taught them.
TEST_F(ReviewFlowTest, TheReviewAsksOnlyWhatAnExplanationHasTaught) {
  for (int lesson = 0; lesson < 2; ++lesson) {
    path_.OpenLesson(lesson);
    path_.CompleteLesson(lesson);
    path_.Press(LessonPathDriver::LessonPath(lesson) + "/Menu/BackButton");
  }
  const auto fivesAsked = [this] {
    path_.Press("Title/ReviewButton");
    path_.Press(std::string(kReview) + "/StartButton");
    int fives = 0;
    for (int n = 0; n < 5; ++n) {
      const auto& problem = dynamic_cast<const ReviewProblem&>(path_.CurrentProblem(kReview));
      fives += HasGroup(problem.Trained(), TechniqueGroup::FriendsOf5);
      path_.Answer(kReview, true);
    }
    host_.Step(600);
    path_.Press(std::string(kReview) + "/FinishButton");
    return fives;
  };
  EXPECT_EQ(fivesAsked(), 0) << "lesson 3 open, its explanation unread";

  path_.OpenLesson(2);
  path_.ReadExplanation(2);
  path_.Press(LessonPathDriver::LessonPath(2) + "/Menu/BackButton");
  EXPECT_GT(fivesAsked(), 0) << "lesson 3's explanation read";
}

// With every lesson taught and only times tables and a quotient step weak, the review asks
// multiplications and divisions, each read at its own unit point and answered right.
TEST_F(ReviewFlowTest, WeakTimesTablesAndQuotientStepsAreReviewedAsMultiplicationsAndDivisions) {
  ApplicationData& store = *host_.Object("AppData").GetComponent<ApplicationData>();
  for (int lesson = 0; lesson < ApplicationData::kAllLessonCount; ++lesson) {
    store.SetExplainFinished(lesson);
    store.SetTestFinished(lesson);
  }
  Progress progress;
  const std::set<std::string_view> weak = {"kuku-7", "kuku-8", "quotient-beside"};
  for (const coach::Technique& technique : coach::Techniques()) {
    const float known = weak.count(technique.key) > 0 ? 0.1f : 0.95f;
    progress.mastery.push_back({std::string(technique.key), known, 10, 9, 1, known, 0});
  }
  store.SetProgress(progress);
  host_.Restart();
  host_.Step(30);
  path_.Press("Title/ReviewButton");
  path_.Press(std::string(kReview) + "/StartButton");
  const Soroban& board = *host_.Object("Soroban").GetComponent<Soroban>();
  std::vector<const ReviewProblem*> asked;
  for (int n = 0; n < 5; ++n) {
    const auto& problem = dynamic_cast<const ReviewProblem&>(path_.CurrentProblem(kReview));
    asked.push_back(&problem);
    const coach::ProductPlan* plan = problem.ProductPlanOf();
    ASSERT_NE(plan, nullptr) << "problem " << n;
    EXPECT_TRUE(problem.Trained().any());
    EXPECT_EQ(board.unitRod(), plan->unitRod);
    EXPECT_EQ(host_.Text(std::string(kReview) + "/Problem" + std::to_string(n) + "/ProblemText"),
              plan->problem.Text());
    path_.Answer(kReview, n > 0);
    host_.Step(2);
  }
  host_.Step(600);
  const MarkReveal& marks =
      host_.Object(std::string(kReview) + "/ResultWindow").GetComponent<PracticeResult>()->reveal();
  EXPECT_EQ(marks.Results, (std::vector<bool>{false, true, true, true, true}));
  // Show me works the wrong one at its own unit point, whichever the last problem had.
  const std::string details = std::string(kReview) + "/ResultWindow/Details";
  host_.Tap(std::string(kReview) + "/ResultWindow/Slot1");
  host_.Tap(details + "/ShowMeButton");
  const CoachReplay& replay = *host_.Object(details).GetComponent<CoachReplay>();
  for (int frame = 0; replay.playing() && frame < 60 * 300; ++frame) host_.Step();
  EXPECT_EQ(board.unitRod(), asked[0]->ProductPlanOf()->unitRod);
  EXPECT_EQ(board.ValueAtUnitRod(), asked[0]->ExpectedAnswerValue);
}

}  // namespace
}  // namespace zorvella
