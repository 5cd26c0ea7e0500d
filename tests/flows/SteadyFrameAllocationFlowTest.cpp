// This file counts the allocations of the whole flows program (AllocationCounter.h); only the
// frames it measures are compared.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "abacus/BeadCue.h"
#include "guidance/BeadCoach.h"
#include "hosts/headless/AllocationCounter.h"
#include "hosts/headless/HeadlessHost.h"
#include "problems/GenerationRule.h"
#include "progress/LearnerProgress.h"
#include "progress/ProgressWindow.h"
#include "scene/ApplicationScene.h"
#include "support/LessonPathDriver.h"

namespace zorvella {
namespace {

// Allocations made by `frames` frame steps, after as many warm-up frames; `beforeStep` queues
// the frame's input and is not counted.
long long StepAllocations(
    HeadlessHost& host, int frames, const std::function<void(int)>& beforeStep = [](int) {}) {
  long long counted = 0;
  for (int i = 0; i < 2 * frames; ++i) {
    beforeStep(i);
    const long long before = AllocationCount();
    host.Step();
    if (i >= frames) counted += AllocationCount() - before;
  }
  return counted;
}

TEST(SteadyFrameAllocationFlowTest, TheTitleAtRestAllocatesNothing) {
  HeadlessHost host(BuildApplicationScene);
  host.Step(30);
  EXPECT_EQ(StepAllocations(host, 60), 0);
}

TEST(SteadyFrameAllocationFlowTest, APracticeWithAFingerDraggingABeadAllocatesNothing) {
  HeadlessHost host(BuildApplicationScene);
  LessonPathDriver path(host);
  host.Step();
  path.OpenLesson(0);
  path.ReadExplanation(0);
  path.Press(LessonPathDriver::LessonPath(0) + "/Menu/PracticeButton");
  host.Tap(LessonPathDriver::PracticePath(0) + "/StartButton");
  host.Step(30);
  BoardDriver& board = path.board();
  const Vector2 grab = board.OneBeadPoint(1, 3);
  board.Press(0, grab);
  // Up and down inside the bead's range, so every frame moves beads and rewrites the answer.
  const float heights[] = {0.0f, 6.0f, 12.0f, 6.0f};
  EXPECT_EQ(StepAllocations(host, 40,
                            [&](int i) {
                              host.TouchMove(0, grab + Vector2{0.0f, heights[i % 4]});
                            }),
            0);
}

TEST(SteadyFrameAllocationFlowTest, APracticeWithTheCoachLitDuringADragAllocatesNothing) {
  HeadlessHost host(BuildApplicationScene);
  LessonPathDriver path(host);
  host.Step();
  path.OpenLesson(0);
  path.ReadExplanation(0);
  path.Press(LessonPathDriver::LessonPath(0) + "/Menu/PracticeButton");
  const std::string practice = LessonPathDriver::PracticePath(0);
  host.Tap(practice + "/StartButton");
  host.Step(2);
  host.Tap(practice + "/HintButton");
  host.Step(30);
  ASSERT_FALSE(host.Object("Soroban").GetComponent<BoardCue>()->lit().empty());
  BoardDriver& board = path.board();
  // The tens' five-bead goes to the bar and back, so the coach follows the board off its path
  // and onto it again.
  const Vector2 grab = board.FiveBeadPoint(1);
  const float travel = board.FiveBeadTravel(1);
  board.Press(0, grab);
  const float heights[] = {0.0f, -travel * 0.5f, -travel, -travel * 0.5f};
  EXPECT_EQ(StepAllocations(host, 40,
                            [&](int i) {
                              host.TouchMove(0, grab + Vector2{0.0f, heights[i % 4]});
                            }),
            0);
}

// A division's coach says each step's 九九: a move made and taken back again, over and over,
// changes its light and its words, and allocates nothing once each has been said.
TEST(SteadyFrameAllocationFlowTest, ADivisionsCoachFollowingAMoveMadeAndTakenBackAllocatesNothing) {
  constexpr int kLesson = 11;  // division by one digit
  HeadlessHost host(BuildApplicationScene);
  LessonPathDriver path(host);
  host.Step();
  path.ReachLesson(kLesson);
  path.Press(LessonPathDriver::LessonPath(kLesson) + "/Menu/PracticeButton");
  const std::string practice = LessonPathDriver::PracticePath(kLesson);
  host.Tap(practice + "/StartButton");
  host.Step(2);
  host.Tap(practice + "/HintButton");
  host.Step(30);
  const BoardCue& cue = *host.Object("Soroban").GetComponent<BoardCue>();
  const BeadCoach& coach = *host.Object(practice + "/Coach").GetComponent<BeadCoach>();
  BoardDriver& board = path.board();
  // Past the dividend and the first quotient digit, to a step voiced by its 九九.
  while (coach.path().cue().row < 2 && !cue.lit().empty()) {
    board.Make(cue.lit().front());
    host.Step(2);
  }
  ASSERT_FALSE(cue.lit().empty());
  const LitGroup lit = cue.lit().front();
  const std::string phrase = host.Text(practice + "/Coach/Note/PhraseText");
  ASSERT_NE(phrase.find(" × "), std::string::npos) << phrase;
  // The lit group pushed its whole travel by the bead that moves it all and lifted, then
  // pushed back by the bead at its other end.
  const int last = lit.first + lit.count - 1;
  const int forth = lit.toBar ? last : lit.first;
  const int back = lit.toBar ? lit.first : last;
  const float toBar =
      lit.five ? -board.FiveBeadTravel(lit.rod) : board.OneBeadTravel(lit.rod, forth);
  const float travel = lit.toBar ? toBar : -toBar;
  const int32_t before = board.Value();
  std::vector<int32_t> seen;
  const auto point = [&](int bead) {
    return lit.five ? board.FiveBeadPoint(lit.rod) : board.OneBeadPoint(lit.rod, bead);
  };
  Vector2 finger;
  EXPECT_EQ(StepAllocations(host, 48,
                            [&](int i) {
                              switch (i % 8) {
                                case 0:
                                case 4:
                                  finger = point(i % 8 == 0 ? forth : back);
                                  host.TouchDown(0, finger);
                                  break;
                                case 1:
                                case 5:
                                  finger = finger + Vector2{0.0f, i % 8 == 1 ? travel : -travel};
                                  host.TouchMove(0, finger);
                                  break;
                                case 2:
                                case 6:
                                  host.TouchUp(0, finger);
                                  break;
                                default:
                                  if (seen.size() < 4) seen.push_back(board.Value());
                              }
                            }),
            0);
  EXPECT_NE(seen.front(), before) << "the move is made";
  EXPECT_EQ(seen.at(1), before) << "and taken back";
}

TEST(SteadyFrameAllocationFlowTest, EveryPageOfTheProgressAtRestAllocatesNothing) {
  HeadlessHost host(BuildApplicationScene);
  host.Step();
  auto& progress = *host.Object("LearnerProgress").GetComponent<LearnerProgress>();
  // A learner with answers and runs on many days, so every page has something to draw.
  static int32_t day = 20000;
  progress.today = [] { return day; };
  const auto rows = *LessonProblem::GenerationRule::PlaceRows(std::vector<int32_t>{35, 17, -9}, 2);
  for (int i = 0; i < 60; ++i) {
    progress.Answered(rows, 0, i % 3 != 0);
    progress.TimeAttackFinished(1 + i % 3, 3000 - i * 10);
    ++day;
  }
  host.Tap("Title/ProgressButton");
  host.Step(60);
  ASSERT_TRUE(host.IsShown("Progress"));
  for (int page = 0; page < ProgressWindow::kPages; ++page) {
    host.Tap("Progress/Tab" + std::to_string(page));
    host.Step(30);
    EXPECT_EQ(StepAllocations(host, 60), 0) << "page " << page;
  }
}

}  // namespace
}  // namespace zorvella
