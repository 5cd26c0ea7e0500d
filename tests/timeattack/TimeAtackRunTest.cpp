/*
 * Tests a time attack run from its countdown through the problems to the result, the name entry,
 * retry and leaving by the cross. Most tests go through the fixture: StartRun taps through the
 * menu and steps past the countdown, and Answer sets the board, taps and steps one frame so that
 * the run can move on. Where exact times matter, the tests call the frame steps of the run or the
 * stopwatch directly. Host frames are otherwise stepped in numbers large enough for fades, marks
 * or the countdown to end.
 */
#include <string>
#include <vector>

#include "TimeAttackFixture.h"
#include "platform/TextLabel.h"
#include "timeattack/Timer.h"

namespace zorvella {
namespace {

using TimeAtackRunTest = TimeAttackFixture;

// The countdown, stepped with chosen frame times straight into the run's frame step (the scene
// would clamp a long frame to a third of a second).
TEST_F(TimeAtackRunTest, TheCountdownShowsTheTruncatedTimeLeftPlusOneAndEndsBelowZero) {
  struct Case {
    std::vector<float> frames;
    const char* lastText;
    bool stillWaiting;
  };
  // The countdown is three seconds and shows the whole seconds left plus one: after 1.5 there is
  // 1.5 left, which truncates to 1 and reads 2; after 2.9 there is 0.1 left, which reads 1.
  const Case cases[] = {
      {{0.5f}, "3", true},         {{1.0f}, "3", true},  // 2.0 left still reads 3
      {{1.5f}, "2", true},         {{2.9f}, "1", true},
      {{3.0f}, "1", true},                                // exactly 0 left: not below zero yet
      {{3.0f, 0.01f}, "1", false},                        // -0.01 truncates to 0
      {{2.0f, 1.5f}, "1", false},  {{4.5f}, "0", false},  // -1.5 truncates to -1
  };
  for (const Case& test : cases) {
    // Every case restarts the same run, so the start must reset the time and problem number left
    // by the case before.
    run().StartTimeAttack(0);
    for (float dt : test.frames) run().Update(dt);
    EXPECT_EQ(Text(std::string(kRun) + "/WaitReady/WaitReadyText"), test.lastText)
        << test.frames.size() << " frames, first " << test.frames[0];
    EXPECT_EQ(run().IsStartWaiting(), test.stillWaiting);
    // The problem number is -1 until the countdown ends, then 0 for the first problem.
    EXPECT_EQ(run().NowProblem(), test.stillWaiting ? -1 : 0);
    EXPECT_EQ(Behaviour<Timer>(std::string(kRun) + "/Stopwatch").IsStarted(), !test.stillWaiting);
  }
}

// The browser's loop rests once a frame draws what the last one drew; the countdown holds each
// number for a second and the stopwatch may show one hundredth over two frames, so both ask
// for the next step.
TEST_F(TimeAtackRunTest, TheCountdownAndTheStopwatchKeepTheSceneSteppingWhileTheyRun) {
  OpenTimeAttack();
  // Opening the window may still be animating; the check for rest holds only once that has ended.
  host->Step(60);
  EXPECT_FALSE(host->scene().wantsNextStep()) << "the menu at rest";
  run().StartTimeAttack(0);
  host->Step();
  EXPECT_TRUE(host->scene().wantsNextStep()) << "the countdown";
  // 200 frames outlast the three-second countdown, which takes 180 at sixty frames a second.
  host->Step(200);
  ASSERT_EQ(run().NowProblem(), 0);
  EXPECT_TRUE(host->scene().wantsNextStep()) << "the stopwatch";
}

TEST_F(TimeAtackRunTest, TheEndOfTheCountdownShowsTheFirstProblemTheAnswerButtonAndTheStopwatch) {
  StartRun(0);
  EXPECT_FALSE(Shown(std::string(kRun) + "/WaitReady"));
  EXPECT_TRUE(Shown(std::string(kRun) + "/Problem0"));
  EXPECT_FALSE(Shown(std::string(kRun) + "/Problem1"));
  EXPECT_TRUE(Shown(std::string(kRun) + "/AnswerButton"));
  EXPECT_TRUE(Shown(std::string(kRun) + "/Stopwatch"));
  EXPECT_FALSE(Shown(kResult));
  EXPECT_FALSE(Shown("TimeAttackWindow/DigitSelect"));
  // The fixture starts the host in English, which fixes this label.
  EXPECT_EQ(Text(std::string(kRun) + "/AnswerButton"), "Answer");
  ExpectCleanLog();
}

TEST_F(TimeAtackRunTest, EachCategoryAsksProblemsOfOneDigitMore) {
  for (int category = 0; category < 3; ++category) {
    // The problems are made when the run starts, so their texts can be read without stepping
    // through the countdown.
    run().StartTimeAttack(category);
    for (int i = 0; i < 10; ++i) {
      const std::string rows =
          Text(std::string(kRun) + "/Problem" + std::to_string(i) + "/ProblemText");
      size_t begin = 0;
      int lines = 0;
      // Rows are counted by their line breaks, so each of the five must end in one; text after the
      // last break would not be counted.
      for (size_t end = rows.find('\n'); end != std::string::npos; end = rows.find('\n', begin)) {
        std::string row = rows.substr(begin, end - begin);
        // The minus sign is no digit: in category 1 the row -34 is measured as 34, which gives the
        // expected two.
        if (!row.empty() && row[0] == '-') row.erase(0, 1);
        EXPECT_EQ(row.size(), static_cast<size_t>(category + 1)) << rows;
        begin = end + 1;
        ++lines;
      }
      EXPECT_EQ(lines, 5);
    }
  }
}

TEST_F(TimeAtackRunTest, AnswersSwitchProblemsAtTheNextStepAndTheLastOneOpensTheResult) {
  StartRun(0);
  const std::string problems = std::string(kRun) + "/Problem";
  Answer(problem(0).ExpectedAnswerValue);
  EXPECT_EQ(run().NowProblem(), 1);
  EXPECT_FALSE(Shown(problems + "0"));
  EXPECT_TRUE(Shown(problems + "1"));
  EXPECT_EQ(BoardDriver(*host).Value(), 0);  // every problem is entered on a cleared board
  for (int i = 1; i < 9; ++i) Answer(problem(i).ExpectedAnswerValue);
  // Nine answers are in and the tenth problem is still open, so the time must go on running until
  // the last answer.
  EXPECT_TRUE(Behaviour<Timer>(std::string(kRun) + "/Stopwatch").IsStarted());
  Answer(problem(9).ExpectedAnswerValue);
  EXPECT_FALSE(Behaviour<Timer>(std::string(kRun) + "/Stopwatch").IsStarted());
  EXPECT_FALSE(Shown(std::string(kRun) + "/Stopwatch"));
  EXPECT_FALSE(Shown(std::string(kRun) + "/AnswerButton"));
  EXPECT_FALSE(Shown(problems + "9"));
  EXPECT_TRUE(Shown(kResult));
  // Results holds one flag per problem, in problem order.
  EXPECT_EQ(result().Results, std::vector<bool>(10, true));
}

TEST_F(TimeAtackRunTest, TheTimeHandedOverIsTheStopwatchsOwn) {
  StartRun(0);
  AnswerAll();
  host->Step(60);
  const int time = Behaviour<Timer>(std::string(kRun) + "/Stopwatch").GetTime();
  EXPECT_GT(time, 0);
  // The three texts of the stopwatch are joined as the result writes them, so both times must
  // agree to the hundredth, with the rank behind.
  EXPECT_EQ(Text(std::string(kRun) + "/Stopwatch/MinText") + ":" +
                Text(std::string(kRun) + "/Stopwatch/SecText") + ":" +
                Text(std::string(kRun) + "/Stopwatch/MsecText") + "(Rank1)",
            Text(ResultPath("TimeText")));
}

TEST_F(TimeAtackRunTest, ARunOfOneProblemEndsAtTheFirstAnswer) {
  // Shortening the list before the start makes problem 0 the last one, so the end of the run has
  // to follow the list's size and not a fixed ten.
  run().Problems.resize(1);
  StartRun(1);
  Answer(problem(0).ExpectedAnswerValue);
  EXPECT_TRUE(Shown(kResult));
  EXPECT_EQ(result().Results, std::vector<bool>{true});
}

TEST_F(TimeAtackRunTest, TwoAnswerTapsInOneFrameAnswerOneProblemOnce) {
  StartRun(0);
  BoardDriver board(*host);
  board.SetValue(problem(0).ExpectedAnswerValue);
  // The handler is called directly so that no frame passes between the two taps; the move to the
  // next problem waits for a step, so both arrive while problem 0 is current.
  run().OnClickAnswerButton();
  run().OnClickAnswerButton();  // a second finger in the same frame finds a cleared board
  host->Step();
  EXPECT_EQ(run().NowProblem(), 1);
  // The right answer of the first tap must stand, and not be judged again from the cleared board.
  EXPECT_TRUE(problem(0).GetResult());
}

TEST_F(TimeAtackRunTest, RetryShowsTheCountdownAtOnceOverTheResultWithNewProblemsOfTheCategory) {
  StartRun(2);
  AnswerAll(4);
  host->Step(60);
  std::vector<std::string> before;
  for (int i = 0; i < 10; ++i)
    before.push_back(Text(std::string(kRun) + "/Problem" + std::to_string(i) + "/ProblemText"));
  const std::string time = Text(ResultPath("TimeText"));

  host->Tap(ResultPath("RetryNewButton"));
  EXPECT_TRUE(run().IsStartWaiting());
  EXPECT_TRUE(Shown(std::string(kRun) + "/WaitReady"));
  EXPECT_TRUE(Shown(kResult));  // stays under the countdown
  EXPECT_EQ(Text(ResultPath("TimeText")), time);
  EXPECT_EQ(run().Category(), 2);
  int changed = 0;
  for (int i = 0; i < 10; ++i) {
    // Each comparison adds 1 when a problem's text differs from the one of the first run.
    changed +=
        Text(std::string(kRun) + "/Problem" + std::to_string(i) + "/ProblemText") != before[i];
    EXPECT_FALSE(Shown(std::string(kRun) + "/Problem" + std::to_string(i)));
  }
  // New problems are drawn at random and may repeat an old one, so more than half changed is
  // enough; asking for all ten could fail by chance.
  EXPECT_GT(changed, 5);

  host->Step(200);
  EXPECT_FALSE(run().IsStartWaiting());
  EXPECT_FALSE(Shown(kResult));
  EXPECT_TRUE(Shown(std::string(kRun) + "/Problem0"));
  EXPECT_FALSE(Shown(ResultPath("FinishButton")));
}

TEST_F(TimeAtackRunTest, TheCountdownTakesTheTapsMeantForTheResultUnderIt) {
  StartRun(0);
  AnswerAll(0);
  host->Step(60);
  host->Tap(ResultPath("RetryNewButton"));
  host->Tap(ResultPath("FinishButton"));  // lies under the countdown's veil
  // Had the second tap reached the Finish button, the run would have closed.
  EXPECT_TRUE(Shown(kRun));
  EXPECT_TRUE(run().IsStartWaiting());
}

TEST_F(TimeAtackRunTest, ExitClosesTheRunAndLeavesTheMenu) {
  StartRun(0);
  AnswerAll(3);
  host->Step(60);
  host->Tap(ResultPath("FinishButton"));
  EXPECT_FALSE(Shown(kRun));
  EXPECT_FALSE(Shown(kResult));
  EXPECT_TRUE(Shown("TimeAttackWindow/Menu"));
  ExpectCleanLog();
}

TEST_F(TimeAtackRunTest, LeavingARunHalfwayAsksFirstAndRanksNothing) {
  // Reads the ranking file itself, so the comparison covers what is saved and not just what the
  // store holds in memory.
  const auto ranking = [this] {
    std::string text;
    host->files().ReadFile(host->dataDir() + ApplicationData::RANKING_FILE, text);
    return text;
  };
  const std::string saved = ranking();
  StartRun(0);
  // Stops one short of the end: with ten problems, 0 to 8 are answered and the last stays open, so
  // the run is still under way when the cross is tapped.
  for (int i = 0; i + 1 < static_cast<int>(run().Problems.size()); ++i) {
    Answer(problem(i).ExpectedAnswerValue);
  }
  host->Tap(std::string(kRun) + "/QuitButton");
  host->Step();
  EXPECT_TRUE(Shown(std::string(kRun) + "/QuitConfirm"));
  host->Tap(std::string(kRun) + "/QuitConfirm/StopButton");
  host->Step(30);
  EXPECT_FALSE(Shown(kRun));
  EXPECT_FALSE(Shown(kResult));
  EXPECT_TRUE(Shown("TimeAttackWindow/Menu"));
  EXPECT_EQ(ranking(), saved);
  // A new run starts from its first problem, the countdown first.
  StartRun(0);
  EXPECT_TRUE(Shown(std::string(kRun) + "/Problem0"));
  ExpectCleanLog();
}

// A ranked time is left only by registering it: from the last answer until Set the × is not
// offered, and once the name is set it is Exit again.
TEST_F(TimeAtackRunTest, TheCrossIsNotOfferedFromTheLastAnswerUntilTheNameIsSet) {
  const std::string cross = std::string(kRun) + "/QuitButton";
  StartRun(0);
  EXPECT_TRUE(Shown(cross));
  AnswerAll();
  EXPECT_FALSE(Shown(cross)) << "while the marks are drawn";
  // The marks have to finish before the name entry is shown.
  host->Step(60);
  ASSERT_TRUE(Shown(ResultPath("NameInput")));
  EXPECT_FALSE(Shown(cross)) << "in the name entry";
  host->Tap(cross);
  host->Step();
  EXPECT_FALSE(Shown(std::string(kRun) + "/QuitConfirm"));
  EXPECT_TRUE(Shown(ResultPath("NameInput")));

  // The tap on the input comes before the typing, so the text goes to the name, and Register is
  // tapped once the name is in.
  host->Tap(ResultPath("NameInput"));
  host->TypeText("Ann");
  host->Step();
  host->Tap(ResultPath("RegisterButton"));
  host->Step();
  EXPECT_EQ(store().GetRankingList(0).size(), 1u);
  EXPECT_TRUE(Shown(cross));
  // With the name set there is nothing left to lose, so this tap closes the run without the
  // confirmation that a run under way asks for.
  host->Tap(cross);
  host->Step(30);
  EXPECT_FALSE(Shown(std::string(kRun) + "/QuitConfirm"));
  EXPECT_TRUE(Shown("TimeAttackWindow/Menu"));
}

// Stopped by ×, during its countdown or halfway through its problems, a run leaves nothing
// running behind the closed window: the next run from the menu counts down with no Answer
// under its veil and starts from its first problem.
TEST_F(TimeAtackRunTest, ARunStoppedByTheCrossLeavesTheNextCountdownWithoutAnswer) {
  struct Case {
    const char* name;
    int answered;  // -1: stopped during the countdown
  };
  for (const Case& c : {Case{"countdown", -1}, Case{"first problem", 0}, Case{"halfway", 2}}) {
    SCOPED_TRACE(c.name);
    // StartRun cannot serve this case, since it steps past the countdown and requires problem 0.
    // The same taps are made here, but only 60 frames are stepped, about one of the three seconds.
    if (c.answered < 0) {
      OpenTimeAttack();
      host->Tap("TimeAttackWindow/Menu/StartButton");
      host->Step();
      host->Tap("TimeAttackWindow/DigitSelect/Category0");
      host->Tap("TimeAttackWindow/DigitSelect/StartButton");
      host->Step(60);
      ASSERT_TRUE(run().IsStartWaiting());
    } else {
      StartRun(0);
      for (int i = 0; i < c.answered; ++i) Answer(problem(i).ExpectedAnswerValue);
    }
    host->Tap(std::string(kRun) + "/QuitButton");
    host->Step();
    host->Tap(std::string(kRun) + "/QuitConfirm/StopButton");
    // A countdown still running behind the closed window would reach its end within these frames
    // and start a problem.
    host->Step(240);  // longer than a countdown
    EXPECT_FALSE(Shown(kRun));
    EXPECT_FALSE(run().IsStartWaiting());

    host->Tap("TimeAttackWindow/Menu/StartButton");
    host->Step();
    // No category is tapped this time; the start relies on the one chosen earlier.
    host->Tap("TimeAttackWindow/DigitSelect/StartButton");
    host->Step(30);
    EXPECT_TRUE(run().IsStartWaiting());
    EXPECT_FALSE(Shown(std::string(kRun) + "/AnswerButton"));
    EXPECT_FALSE(Shown(std::string(kRun) + "/Stopwatch"));
    host->Step(200);
    EXPECT_EQ(run().NowProblem(), 0);
    EXPECT_TRUE(Shown(std::string(kRun) + "/AnswerButton"));
    // The second run is stopped as well and the menu left, so the next case can open the time
    // attack from outside.
    host->Tap(std::string(kRun) + "/QuitButton");
    host->Step();
    host->Tap(std::string(kRun) + "/QuitConfirm/StopButton");
    host->Step(30);
    host->Tap("TimeAttackWindow/Menu/BackButton");
    host->Step(30);
  }
  ExpectCleanLog();
}

// The stopwatch, stepped with chosen frame times.
TEST_F(TimeAtackRunTest, TheStopwatchStopsAndReads99AfterAHundredMinutes) {
  struct Case {
    std::vector<float> frames;
    int time;
    const char* minutes;
    const char* seconds;
    const char* hundredths;
    bool running;
  };
  // GetTime counts hundredths: 65.25 seconds are 6525, shown as 01, 05 and 25. Past 6000 seconds
  // only the texts are held at 99; the time stays at the 600050 reached in the frame that crossed
  // the limit, and the later ten seconds add nothing.
  const Case cases[] = {
      {{65.25f}, 6525, "01", "05", "25", true},
      {{5999.99f}, 599999, "99", "59", "99", true},
      {{6000.0f}, 600000, "100", "00", "00", true},  // exactly the limit still runs
      {{6000.5f}, 600050, "99", "99", "99", false},
      {{6000.5f, 10.0f}, 600050, "99", "99", "99", false},  // and stays fixed
  };
  auto& timer = Behaviour<Timer>(std::string(kRun) + "/Stopwatch");
  for (const Case& test : cases) {
    // Starting again must clear both the time and the stopped state of the case before, since all
    // cases share one timer.
    timer.StartTimer();
    for (float dt : test.frames) timer.Update(dt);
    EXPECT_EQ(timer.GetTime(), test.time) << test.frames[0];
    EXPECT_EQ(Text(std::string(kRun) + "/Stopwatch/MinText"), test.minutes);
    EXPECT_EQ(Text(std::string(kRun) + "/Stopwatch/SecText"), test.seconds);
    EXPECT_EQ(Text(std::string(kRun) + "/Stopwatch/MsecText"), test.hundredths);
    EXPECT_EQ(timer.IsStarted(), test.running);
  }
}

TEST_F(TimeAtackRunTest, TheStopwatchKeepsTimeOverLongRuns) {
  auto& timer = Behaviour<Timer>(std::string(kRun) + "/Stopwatch");
  // The longest run is 90 minutes, 324000 frames, which stays under the limit of a hundred. Near
  // 5400 seconds neighbouring floats lie about 0.0005 apart, so summing sixtieths in single
  // precision would drift by far more than the hundredth allowed; the time must be accumulated
  // more finely.
  for (const int minutes : {1, 10, 90}) {
    timer.StartTimer();
    for (int frame = 0; frame < minutes * 60 * 60; ++frame) timer.Update(1.0f / 60.0f);
    // Within the hundredth that truncation drops.
    EXPECT_NEAR(timer.GetTime(), minutes * 6000, 1) << minutes << " minutes";
  }
}

}  // namespace
}  // namespace zorvella
