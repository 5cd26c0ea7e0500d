// The bead coach in the running application: a learner who taps Hint and follows only the lit
// beads, dragging them, gets every answer right; a move off the path is shown back calmly; the
// coach ends with its problem and never shows in a test. What the beads show of the learner:
// following the light every time never reads as mastered, the same moves made unlit do, a
// total set in one go counts as the answer alone, and a wrong move is charged to its step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abacus/BeadCue.h"
#include "coach/CoachPhrases.h"
#include "coach/ProblemPath.h"
#include "coach/TechniqueTags.h"
#include "core/ApplicationData.h"
#include "guidance/BeadCoach.h"
#include "guidance/CoachReplay.h"
#include "guidance/ResultDetails.h"
#include "guidance/TryItCoach.h"
#include "hosts/AutomationAnswers.h"
#include "hosts/automate/Automation.h"
#include "hosts/automate/HeadlessAutomationHost.h"
#include "hosts/headless/HeadlessHost.h"
#include "pages/TryItCheck.h"
#include "platform/FadeGroup.h"
#include "problems/ProblemPanel.h"
#include "progress/LearnerProgress.h"
#include "scene/ApplicationScene.h"
#include "support/LessonPathDriver.h"

namespace zorvella {
namespace {

// The bubble of every practice with rows to add up.
constexpr const char* kRowHint = "RowHintBubble";

class BeadCoachFlowTest : public ::testing::Test {
 protected:
  BeadCoachFlowTest() : host_(BuildApplicationScene), path_(host_) { host_.Step(); }

  ApplicationData& store() { return *host_.Object("AppData").GetComponent<ApplicationData>(); }
  BoardCue& cue() { return *host_.Object("Soroban").GetComponent<BoardCue>(); }
  LearnerProgress& learner() {
    return *host_.Object("LearnerProgress").GetComponent<LearnerProgress>();
  }
  const coach::MasteryModel& model() { return learner().Book().model(); }
  BeadCoach& coach(int lesson) {
    return *host_.Object(LessonPathDriver::PracticePath(lesson) + "/Coach")
                .GetComponent<BeadCoach>();
  }

  // Opens lesson `lesson` (0 to 6) with the lessons before it passed, and its practice menu.
  void OpenPractice(int lesson) {
    path_.ReachLesson(lesson);
    path_.Press(LessonPathDriver::LessonPath(lesson) + "/Menu/PracticeButton");
  }

  // Makes the first lit move the way a finger does: the five-bead, or the one-bead that pushes
  // the lit group along, dragged its whole travel.
  void MakeLitMove() { Drag(cue().lit().front()); }

  // Makes `move` with no light on the board: the board's cue only names its beads, and is
  // cleared again before the finger goes down.
  void MakeUnlitMove(const BeadMove& move) {
    cue().Light({&move, 1}, CueTone::Next);
    const LitGroup group = cue().lit().front();
    cue().Clear();
    Drag(group);
    host_.Step(2);
  }

  // Enters every row of the problem on screen by its planned moves, unlit.
  void EnterUnlit(const std::string& practice) {
    coach::ProblemPath plan;
    ASSERT_TRUE(plan.Lay(path_.CurrentProblem(practice).RowValues()));
    for (int row = 0; row < plan.rowCount(); ++row) {
      for (const BeadMove& move : plan.plan(row).moves) MakeUnlitMove(move);
    }
  }

  void Drag(const LitGroup& group) { path_.board().Make(group); }

  // Starts the first series, or a new one from the results of the last.
  void StartSeries(const std::string& practice) {
    host_.Tap(practice +
              (host_.IsShown(practice + "/StartButton") ? "/StartButton" : "/RetryNewButton"));
    host_.Step(2);
  }

  // Taps Hint on each problem of a series and follows the coach until it points at Answer.
  void PlaySeriesByTheLight(int lesson) {
    const std::string practice = LessonPathDriver::PracticePath(lesson);
    StartSeries(practice);
    for (int problem = 0; problem < 5; ++problem) {
      SCOPED_TRACE("problem " + std::to_string(problem));
      host_.Tap(practice + "/HintButton");
      host_.Step(2);
      ASSERT_TRUE(coach(lesson).following());
      for (int move = 0; move < 40 && !cue().lit().empty(); ++move) {
        ASSERT_EQ(cue().tone(), CueTone::Next);
        MakeLitMove();
        host_.Step(2);
      }
      ASSERT_TRUE(coach(lesson).finished());
      EXPECT_EQ(path_.board().Value(), path_.CurrentProblem(practice).ExpectedAnswerValue);
      // The coach leaves the hint bubble standing, and the answer button with it hidden: it
      // asks for the bubble to be closed, then points at the button.
      host_.Step(60);
      EXPECT_TRUE(host_.IsShown(kRowHint));
      EXPECT_FALSE(host_.IsShown(practice + "/AnswerButton"));
      EXPECT_EQ(host_.Text(practice + "/Coach/Note/PhraseText"),
                coach::CoachPhrases::AnswerAfterHint(false));
      EXPECT_FALSE(host_.IsShown(practice + "/Coach/AnswerPointer"));
      host_.Tap(std::string(kRowHint) + "/Card");
      host_.Step(2);
      EXPECT_TRUE(host_.IsShown(practice + "/AnswerButton"));
      EXPECT_EQ(host_.Text(practice + "/Coach/Note/PhraseText"),
                coach::CoachPhrases::Answer(false));
      EXPECT_TRUE(host_.IsShown(practice + "/Coach/AnswerPointer"));
      host_.Tap(practice + "/AnswerButton");
      host_.Step(2);
      EXPECT_FALSE(coach(lesson).following()) << "the coach ends with its problem";
      EXPECT_TRUE(cue().lit().empty());
    }
    host_.Step(240);
  }

  // Whether any technique shows as mastered on the progress screen's bars.
  bool AnyShownMastered() {
    for (int i = 0; i < coach::kTechniqueCount; ++i) {
      if (model().Mastered(static_cast<coach::TechniqueId>(i), learner().today())) return true;
    }
    return false;
  }

  // Declared before the driver, which is built on it.
  HeadlessHost host_;
  LessonPathDriver path_;
};

TEST_F(BeadCoachFlowTest, FollowingOnlyTheLitBeadsAnswersEveryProblemRight) {
  // These are zero-based indices, so the lessons played are the third, fifth and seventh.
  for (const int lesson : {2, 4, 6}) {
    SCOPED_TRACE("lesson " + std::to_string(lesson + 1));
    OpenPractice(lesson);
    PlaySeriesByTheLight(lesson);
    // The series counts as one practice run, so a count of 1 shows that its answers were accepted.
    EXPECT_EQ(store().GetLessonPracticeCnt(lesson), 1) << "a perfect series";
  }
}

TEST_F(BeadCoachFlowTest, FollowingTheLightEveryTimeNeverReadsAsMastered) {
  OpenPractice(2);
  for (int series = 0; series < 4; ++series) PlaySeriesByTheLight(2);
  EXPECT_EQ(model().AnswerCount(), 20);
  EXPECT_FALSE(AnyShownMastered());
}

TEST_F(BeadCoachFlowTest, TheSameMovesMadeUnlitAreStrongEvidence) {
  OpenPractice(2);
  const std::string practice = LessonPathDriver::PracticePath(2);
  for (int series = 0; series < 4; ++series) {
    StartSeries(practice);
    for (int problem = 0; problem < 5; ++problem) {
      EnterUnlit(practice);
      EXPECT_EQ(path_.board().Value(), path_.CurrentProblem(practice).ExpectedAnswerValue);
      const coach::EntryWatch& watch = learner().watch();
      for (int row = 0; row < watch.rowCount(); ++row) {
        EXPECT_EQ(watch.row(row).way(), coach::RowEntry::Way::OwnMoves) << row;
        EXPECT_EQ(watch.row(row).LitShare(), 0.0);
      }
      host_.Tap(practice + "/AnswerButton");
      host_.Step(2);
    }
    host_.Step(240);
  }
  EXPECT_TRUE(model().Mastered(coach::TechniqueId::Direct, learner().today()));
}

TEST_F(BeadCoachFlowTest, ATotalSetInOneGoCountsAsTheAnswerAlone) {
  // The total's beads are set rod by rod from the ones up; where that passes no point of the
  // problem's path before the total, no row shows its own moves and the answer judges them all.
  // Where it happens to pass each row's total, those were the rows' own moves after all.
  OpenPractice(2);
  const std::string practice = LessonPathDriver::PracticePath(2);
  int judgedByAnswer = 0;
  for (int series = 0; series < 3; ++series) {
    StartSeries(practice);
    for (int problem = 0; problem < 5; ++problem) {
      const ProblemPanel& asked = path_.CurrentProblem(practice);
      coach::MasteryModel byAnswer = model();
      byAnswer.Update({coach::TagsOfRows(asked.ProblemRows()).Set(), true}, learner().today());
      path_.board().SetValue(asked.ExpectedAnswerValue);
      host_.Step(2);
      coach::EntryWatch watch = learner().watch();
      watch.Finish(asked.ExpectedAnswerValue);
      bool unseen = true;
      for (int row = 0; row < watch.rowCount(); ++row) {
        const coach::RowEntry::Way way = watch.row(row).way();
        EXPECT_NE(way, coach::RowEntry::Way::Unfinished) << row;
        unseen = unseen && way == coach::RowEntry::Way::Unseen;
      }
      host_.Tap(practice + "/AnswerButton");
      host_.Step(2);
      if (!unseen) continue;
      ++judgedByAnswer;
      for (int i = 0; i < coach::kTechniqueCount; ++i) {
        EXPECT_FLOAT_EQ(model().At(i).known, byAnswer.At(i).known) << i;
      }
    }
    host_.Step(240);
  }
  EXPECT_GT(judgedByAnswer, 0);
}

TEST_F(BeadCoachFlowTest, AMoveOffThePathIsChargedToItsStepAlone) {
  OpenPractice(2);
  const std::string practice = LessonPathDriver::PracticePath(2);
  host_.Tap(practice + "/StartButton");
  host_.Step(2);
  const ProblemPanel& problem = path_.CurrentProblem(practice);
  coach::ProblemPath plan;
  ASSERT_TRUE(plan.Lay(problem.RowValues()));
  // The first row after the first that takes no direct move: a 5's friend.
  int faulty = -1;
  for (int row = 1; row < plan.rowCount() && faulty < 0; ++row) {
    if (!coach::TagsOfRow(problem.ProblemRows()[static_cast<size_t>(row)])
             .Set()[coach::IndexOf(coach::TechniqueId::Direct)]) {
      faulty = row;
    }
  }
  ASSERT_GT(faulty, 0) << "lesson 3's problems take a 5's friend after their first row";
  const coach::TechniqueSet step =
      coach::TagsOfRow(problem.ProblemRows()[static_cast<size_t>(faulty)]).Set();
  const coach::MasteryModel before = model();
  for (int row = 0; row < plan.rowCount(); ++row) {
    if (row == faulty) {
      // A one-bead in on the thousands rod, off every path, and back out.
      MakeUnlitMove({3, 1});
      MakeUnlitMove({3, -1});
    }
    for (const BeadMove& move : plan.plan(row).moves) MakeUnlitMove(move);
  }
  EXPECT_EQ(learner().watch().row(faulty).faults, 1);
  host_.Tap(practice + "/AnswerButton");
  host_.Step(2);
  for (int i = 0; i < coach::kTechniqueCount; ++i) {
    if (model().At(i).attempts == before.At(i).attempts) continue;
    SCOPED_TRACE(coach::Techniques()[static_cast<size_t>(i)].key);
    // Right on the board, but not for the step that went astray.
    EXPECT_EQ(model().At(i).right - before.At(i).right, step[i] ? 0 : 1);
  }
  EXPECT_EQ(model().Of(coach::TechniqueId::Direct).right,
            before.Of(coach::TechniqueId::Direct).right + 1);
}

TEST_F(BeadCoachFlowTest, AMoveOffThePathShowsWhatToSetBack) {
  OpenPractice(2);
  const std::string practice = LessonPathDriver::PracticePath(2);
  host_.Tap(practice + "/StartButton");
  host_.Step(2);
  host_.Tap(practice + "/HintButton");
  host_.Step(2);
  // Lesson 3's first row is set from 0 with beads the board has; one bead on the tens rod is
  // off every path.
  path_.board().DragOneBead(1, 0, path_.board().OneBeadTravel(1, 0));
  host_.Step(2);
  // The stray bead is lit alone, with the tone for setting back and a direction away from the bar.
  ASSERT_EQ(cue().tone(), CueTone::Undo);
  ASSERT_EQ(cue().lit().size(), 1u);
  EXPECT_EQ(cue().lit()[0].rod, 1);
  EXPECT_FALSE(cue().lit()[0].toBar);
  // The same helper takes the wrong move back, because it follows the lit group's direction
  // whatever the tone. The board is then at 0 and the coach shows the next move again.
  MakeLitMove();
  host_.Step(2);
  EXPECT_EQ(cue().tone(), CueTone::Next);
  EXPECT_EQ(path_.board().Value(), 0);
}

// Plays a problem through the text commands alone. The lit moves in the answer to `screen` must
// match the cue in the scene, and the drag reported with a move must be enough to make it.
TEST_F(BeadCoachFlowTest, AScriptFollowsTheLitMovesThatScreenReports) {
  OpenPractice(4);
  const std::string practice = LessonPathDriver::PracticePath(4);
  host_.Tap(practice + "/StartButton");
  host_.Step(2);
  host_.Tap(practice + "/HintButton");
  host_.Step(2);
  HeadlessAutomationHost adapter(host_);
  Automation automation(adapter);
  for (int move = 0; move < 40 && !cue().lit().empty(); ++move) {
    const auto screen = ParseAnswer(automation.Execute("screen"));
    const auto& lit = screen.get_child("coach");
    ASSERT_EQ(lit.size(), cue().lit().size());
    const auto& first = lit.front().second;
    const LitGroup group = cue().lit().front();
    EXPECT_EQ(first.get<int>("rod"), group.rod);
    EXPECT_EQ(first.get<std::string>("bead"), group.five ? "five" : "one");
    EXPECT_EQ(first.get<std::string>("direction"), group.toBar ? "in" : "out");
    EXPECT_EQ(first.get<int>("count"), group.count);
    EXPECT_EQ(first.get<std::string>("tone"), "next");
    const auto& drag = first.get_child("drag");
    // The coordinates go into the command as the text that was reported, so nothing is lost by
    // converting them to numbers and back.
    automation.Execute("drag " + drag.get<std::string>("x1") + " " + drag.get<std::string>("y1") +
                       " " + drag.get<std::string>("x2") + " " + drag.get<std::string>("y2") +
                       " 0.3");
    host_.Step(2);
  }
  EXPECT_TRUE(coach(4).finished());
  EXPECT_EQ(path_.board().Value(), path_.CurrentProblem(practice).ExpectedAnswerValue);
  // When nothing is left to light, the list is still there but empty.
  EXPECT_EQ(ParseAnswer(automation.Execute("screen")).get_child("coach").size(), 0u);
}

TEST_F(BeadCoachFlowTest, TheTestNeverShowsTheCoach) {
  OpenPractice(2);
  path_.Press(LessonPathDriver::PracticePath(2) + "/FinishButton");
  // Five practice runs finish the practice, and the restart below brings the lesson up with its
  // test available.
  for (int i = 0; i < 5; ++i) store().IncLessonPracticeCnt(2);
  host_.Restart();
  host_.Step();
  path_.OpenLesson(2);
  path_.Press(LessonPathDriver::LessonPath(2) + "/Menu/TestButton");
  host_.Tap(LessonPathDriver::TestPath(2) + "/StartButton");
  host_.Step(2);
  // Changes the board during the test, so that the check covers a reaction to beads as well as the
  // start.
  path_.board().SetValue(3);
  host_.Step(2);
  EXPECT_TRUE(cue().lit().empty());
  // The test window has no coach object at all, so there is none that could light up later.
  EXPECT_EQ(host_.Object(LessonPathDriver::TestPath(2)).Find("Coach"), nullptr);
}

TEST_F(BeadCoachFlowTest, EachResultSlotTellsItsProblemAndBothAnswers) {
  OpenPractice(2);
  const std::string practice = LessonPathDriver::PracticePath(2);
  const std::string result = practice + "/ResultWindow";
  host_.Tap(practice + "/StartButton");
  host_.Step(2);
  std::vector<const ProblemPanel*> asked;
  for (int i = 0; i < 5; ++i) {
    asked.push_back(&path_.CurrentProblem(practice));
    path_.Answer(practice, i != 1);
  }
  // Nothing to tap while the marks are drawn.
  host_.Tap(result + "/Slot2");
  EXPECT_FALSE(host_.IsShown(result + "/Details"));
  host_.Step(240);
  EXPECT_EQ(host_.Text(result + "/CountText"), "4 of 5 right · tap a mark to see it");
  EXPECT_EQ(host_.Text(result + "/NoticeText"), "Try wrong problem again!");

  struct Tap {
    int slot;
    bool shown;
    bool showMe;
  };
  for (const Tap& tap : {Tap{2, true, true}, Tap{1, true, false}, Tap{1, false, false}}) {
    SCOPED_TRACE("slot " + std::to_string(tap.slot));
    host_.Tap(result + "/Slot" + std::to_string(tap.slot));
    EXPECT_EQ(host_.IsShown(result + "/Details"), tap.shown);
    if (!tap.shown) continue;
    EXPECT_EQ(host_.IsShown(result + "/Details/ShowMeButton"), tap.showMe);
    const ProblemPanel& problem = *asked[static_cast<size_t>(tap.slot - 1)];
    const std::string text = host_.Text(result + "/Details/DetailText");
    EXPECT_NE(text.find("Your answer: " + std::to_string(problem.AnswerValue)), std::string::npos)
        << text;
    EXPECT_NE(text.find("Right answer: " + std::to_string(problem.ExpectedAnswerValue)),
              std::string::npos)
        << text;
  }
  // A new series forgets the last one.
  host_.Tap(practice + "/RetryNewButton");
  host_.Step(2);
  EXPECT_EQ(host_.Text(result + "/CountText"), "");
}

// Works out the expected boards from the planned moves, then watches the replay frame by frame and
// compares the boards it passes through with them.
TEST_F(BeadCoachFlowTest, ShowMeMakesThePlannedMovesOnTheBoardOneAtATime) {
  OpenPractice(4);
  const std::string practice = LessonPathDriver::PracticePath(4);
  const std::string details = practice + "/ResultWindow/Details";
  host_.Tap(practice + "/StartButton");
  host_.Step(2);
  const ProblemPanel& wrong = path_.CurrentProblem(practice);
  path_.AnswerSeries(practice, 5, 0);
  host_.Step(240);
  host_.Tap(practice + "/ResultWindow/Slot1");
  host_.Tap(details + "/ShowMeButton");
  const CoachReplay& replay = *host_.Object(details).GetComponent<CoachReplay>();
  ASSERT_TRUE(replay.playing());

  // Every board the planned moves pass through, in order, each move lit before it is made.
  coach::ProblemPath path;
  ASSERT_TRUE(path.Lay(wrong.RowValues()));
  std::vector<int32_t> expected;
  for (int row = 0; row < path.rowCount(); ++row) {
    // The first row starts from an empty board and each later one from the total reached before
    // it. With rows 2 and 4, the second row would start at 2.
    coach::BoardDigits beads = coach::BoardDigits::Of(row == 0 ? 0 : path.plan(row - 1).total);
    for (const BeadMove& move : path.plan(row).moves) {
      beads.Move(move);
      expected.push_back(static_cast<int32_t>(beads.Value()));
    }
  }
  std::vector<int32_t> seen;
  int frames = 0;
  int litFrames = 0;
  // The limit is 7200 frames, two minutes at 60 frames a second, in case the replay does not end
  // by itself.
  for (; replay.playing() && frames < 60 * 120; ++frames) {
    const int32_t before = path_.board().Value();
    // Taken before the step, since the frame that makes a move may also put its light out.
    const bool lit = !cue().lit().empty();
    host_.Step();
    if (path_.board().Value() != before) {
      EXPECT_TRUE(lit) << "a move is shown before it is made";
      seen.push_back(path_.board().Value());
    }
    // Adds 1 for each frame that began with a light on.
    litFrames += lit;
  }
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(path_.board().Value(), wrong.ExpectedAnswerValue);
  EXPECT_EQ(host_.Text(details + "/ReplayText"),
            "The answer is " + std::to_string(wrong.ExpectedAnswerValue) + ".");
  // A child's pace: about a second for each move.
  EXPECT_GE(frames, static_cast<int>(expected.size()) * 60);
  // Asks for 60 lit frames per move on average, so a plan of 6 moves needs at least 360.
  EXPECT_GE(litFrames, static_cast<int>(expected.size()) * 60);
  // Closing the details stops a replay and its light.
  host_.Tap(details + "/ShowMeButton");
  host_.Step(80);
  host_.Tap(details + "/Close");
  EXPECT_FALSE(replay.playing());
  EXPECT_TRUE(cue().lit().empty());
}

// A replay can be held and stepped on by hand; the problem's line marks the row it works on.
TEST_F(BeadCoachFlowTest, ShowMeCanBePausedAndSteppedAndMarksItsTerm) {
  OpenPractice(4);
  const std::string practice = LessonPathDriver::PracticePath(4);
  const std::string details = practice + "/ResultWindow/Details";
  host_.Tap(practice + "/StartButton");
  host_.Step(2);
  const ProblemPanel& wrong = path_.CurrentProblem(practice);
  path_.AnswerSeries(practice, 5, 0);
  host_.Step(240);
  host_.Tap(practice + "/ResultWindow/Slot1");
  EXPECT_FALSE(host_.IsShown(details + "/PauseButton"));
  host_.Tap(details + "/ShowMeButton");
  host_.Step(2);
  const CoachReplay& replay = *host_.Object(details).GetComponent<CoachReplay>();
  ASSERT_TRUE(replay.playing());
  EXPECT_FALSE(host_.IsShown(details + "/ShowMeButton")) << "pause and step stand in its place";
  const std::vector<int32_t> rows = wrong.RowValues();
  const std::string first = "Problem: [" + std::to_string(rows[0]) + "] ";
  EXPECT_EQ(host_.Text(details + "/DetailText").rfind(first, 0), 0u)
      << host_.Text(details + "/DetailText");

  host_.Tap(details + "/PauseButton");
  host_.Step(2);
  EXPECT_EQ(host_.Text(details + "/PauseButton"), "Go on");
  const int32_t held = path_.board().Value();
  const size_t lit = cue().lit().size();
  host_.Step(60 * 5);
  EXPECT_TRUE(replay.playing());
  EXPECT_EQ(path_.board().Value(), held) << "nothing moves while paused";
  EXPECT_EQ(cue().lit().size(), lit);

  // Each step lights the next move or makes the lit one; stepping through reaches the answer.
  int steps = 0;
  bool markedLater = false;
  for (; replay.playing() && steps < 200; ++steps) {
    host_.Tap(details + "/StepButton");
    host_.Step(1);
    EXPECT_TRUE(replay.paused() || !replay.playing());
    const std::string text = host_.Text(details + "/DetailText");
    markedLater = markedLater || (replay.playing() && text.rfind(first, 0) != 0 &&
                                  text.find('[') != std::string::npos);
  }
  EXPECT_FALSE(replay.playing());
  EXPECT_EQ(path_.board().Value(), wrong.ExpectedAnswerValue);
  EXPECT_TRUE(markedLater) << "a later row is marked while its moves are shown";
  EXPECT_EQ(host_.Text(details + "/DetailText").find('['), std::string::npos)
      << "no mark once the replay is over";
  EXPECT_TRUE(host_.IsShown(details + "/ShowMeButton"));
  EXPECT_FALSE(host_.IsShown(details + "/StepButton"));
}

TEST_F(BeadCoachFlowTest, TheTestResultsCountTooInJapanese) {
  host_.app().language = SystemLanguage::Japanese;
  for (int i = 0; i < 5; ++i) store().IncLessonPracticeCnt(2);
  OpenPractice(2);
  path_.Press(LessonPathDriver::PracticePath(2) + "/FinishButton");
  path_.Press(LessonPathDriver::LessonPath(2) + "/Menu/TestButton");
  path_.PlayTest(2, 3);
  const std::string result = LessonPathDriver::TestPath(2) + "/ResultWindow";
  EXPECT_EQ(host_.Text(result + "/CountText"),
            "9もん せいかい　○×を​おしてみよう");
  host_.Tap(result + "/Slot4");
  EXPECT_TRUE(host_.IsShown(result + "/Details/ShowMeButton"));
  EXPECT_EQ(host_.Text(result + "/Details/ShowMeButton"), "やってみせて");
}

TEST_F(BeadCoachFlowTest, ATryItPageShowsTheBeadsToALearnerWhoWaits) {
  // Passing the first two tests opens the third lesson, whose explanation pages are used here.
  for (int before = 0; before < 2; ++before) store().SetTestFinished(before);
  host_.Restart();
  host_.Step();
  path_.OpenLesson(2);
  path_.Press(LessonPathDriver::LessonPath(2) + "/Menu/LessonButton");
  const std::string pages = path_.PagesPath(2);
  // The first page with a task asks for 2, then 4 added.
  int page = 0;
  // Turns the pages until one has a task, and fails instead of running on when there is none
  // within the first eight.
  while (host_.Object(pages + "/Page" + std::to_string(page)).Find("TryIt") == nullptr) {
    ASSERT_LT(page, 8) << "lesson 3 has no page with a task";
    path_.Press(pages + "/NextButton");
    ++page;
  }
  const TryItCoach& coach =
      *host_.Object(pages + "/Page" + std::to_string(page) + "/TryIt").GetComponent<TryItCoach>();
  ASSERT_EQ(coach.Rows, (std::vector<int32_t>{2, 4}));
  EXPECT_FALSE(coach.lighting()) << "a learner first tries alone";
  // Waits for the coach's patience, converted to frames at 60 a second, and two frames more so
  // that the light is on.
  host_.Step(static_cast<int>(TryItCoach::kPatienceSeconds * 60) + 2);
  ASSERT_TRUE(coach.lighting());
  ASSERT_EQ(cue().lit().size(), 1u);
  EXPECT_EQ(cue().lit()[0].count, 2) << "set 2 first";
  // Follows the light through both rows without naming the beads: 2 is set first, then 4 is added,
  // which leaves 6 on the board.
  for (int move = 0; move < 5 && !cue().lit().empty(); ++move) {
    MakeLitMove();
    host_.Step(2);
  }
  EXPECT_EQ(path_.board().Value(), 6);
  EXPECT_TRUE(cue().lit().empty());
  // Leaving the page puts the light out.
  path_.board().SetValue(0);
  path_.Press(pages + "/NextButton");
  EXPECT_TRUE(cue().lit().empty());
}

// Lesson 1's last task, "set 58, then clear the board", reached with 23 left from the page
// before: the coach leads from 23 in the colour of a move to make, through 58, and stays until
// the board is clear and the tick lit.
TEST_F(BeadCoachFlowTest, ATryItPageLeadsFromTheBeadsLeftOnTheBoardToTheTasksEnd) {
  path_.OpenLesson(0);
  path_.Press(LessonPathDriver::LessonPath(0) + "/Menu/LessonButton");
  const std::string pages = path_.PagesPath(0);
  int page = 0;
  const auto task = [&] {
    SceneObject* tryIt = host_.Object(pages + "/Page" + std::to_string(page)).Find("TryIt");
    return tryIt != nullptr ? tryIt->GetComponent<TryItCoach>() : nullptr;
  };
  for (; task() == nullptr || task()->Rows != std::vector<int32_t>{58, -58}; ++page) {
    ASSERT_LT(page, 30) << "lesson 1 has no page that asks for 58, then 0";
    if (task() != nullptr) path_.board().SetValue(23);  // the task before, done
    path_.Press(pages + "/NextButton");
  }
  ASSERT_EQ(path_.board().Value(), 23);
  const TryItCheck& check =
      *host_.Object(pages + "/Page" + std::to_string(page) + "/TryIt").GetComponent<TryItCheck>();
  host_.Step(2);
  EXPECT_TRUE(cue().lit().empty()) << "nothing lit as the page arrives";
  host_.Step(static_cast<int>(TryItCoach::kPatienceSeconds * 60) + 2);
  bool passed58 = false;
  for (int move = 0; move < 20 && !check.reached(); ++move) {
    ASSERT_FALSE(cue().lit().empty()) << "silent at " << path_.board().Value();
    ASSERT_EQ(cue().tone(), CueTone::Next) << "at " << path_.board().Value();
    MakeLitMove();
    host_.Step(2);
    passed58 = passed58 || path_.board().Value() == 58;
  }
  EXPECT_TRUE(passed58);
  EXPECT_TRUE(check.reached());
  EXPECT_EQ(path_.board().Value(), 0);
  EXPECT_TRUE(cue().lit().empty()) << "the task done, the light goes out";
}

}  // namespace
}  // namespace zorvella
