#include <string>
#include <vector>

#include "LessonFlow.h"
#include "lessons/HintShow.h"
#include "platform/FadeGroup.h"

namespace zorvella {
namespace {

using PracticeTest = LessonFlow;

const std::string kPractice = LessonScene::Practice(3);

TEST_F(PracticeTest, RetrySeriesAskExactlyTheProblemsStillWrongAsTheyWere) {
  Open(kPractice);
  StartSeries(kPractice);
  const ProblemSeries& series = Practice(3).series();
  const std::vector<std::string> texts = SeriesTexts(series);
  std::vector<std::string> problems;  // panel names
  auto asked = [&] {
    problems.clear();
    for (SceneObject* panel : series.ExecuteProblems) problems.push_back(panel->name());
    return problems;
  };

  struct Round {
    std::vector<bool> answers;
    std::vector<std::string> nextRetry;  // empty: nothing left wrong
  };
  const std::vector<Round> rounds = {
      {{true, false, false}, {"Problem1", "Problem2"}},
      {{false, true}, {"Problem1"}},  // right once, out for good
      {{false}, {"Problem1"}},        // never right: back every time
      {{true}, {}},
  };
  for (size_t r = 0; r < rounds.size(); ++r) {
    SCOPED_TRACE(r);
    AnswerSeries(kPractice, series, rounds[r].answers);
    FinishReveal(kPractice);
    const bool anyWrong = !rounds[r].nextRetry.empty();
    EXPECT_EQ(Interactable(kPractice + "/RetryWrong"), anyWrong);
    EXPECT_TRUE(host_.IsShown(kPractice + "/RetryWrong")) << "shown, drawn disabled";
    if (!anyWrong) break;
    host_.Tap(kPractice + "/RetryWrong");
    EXPECT_EQ(asked(), rounds[r].nextRetry);
    EXPECT_TRUE(host_.IsShown(kPractice + "/" + rounds[r].nextRetry[0]));
    // A retry makes no new problem.
    for (SceneObject* panel : series.ExecuteProblems) {
      const int index = panel->name().back() - '0';
      EXPECT_EQ(host_.Text(panel->Path() + "/ProblemText"), texts[static_cast<size_t>(index)]);
    }
  }
  // The last retry showed one slot, and retries never count.
  EXPECT_TRUE(host_.Object(kPractice + "/Result/Slot0").activeSelf());
  EXPECT_FALSE(host_.Object(kPractice + "/Result/Slot1").activeSelf());
  EXPECT_FALSE(host_.Object(kPractice + "/Result/Caption1").activeSelf());
  EXPECT_EQ(host_.Text(kPractice + "/Result/Notice"), "All correct answers!");
  EXPECT_EQ(Data().GetLessonPracticeCnt(2), 0);
  EXPECT_EQ(WarningCount(), 0);
}

TEST_F(PracticeTest, APerfectNewSeriesCountsForItsOwnLessonAndReStartDrawsANewSeries) {
  Open(kPractice);
  StartSeries(kPractice);
  const ProblemSeries& series = Practice(3).series();
  const std::vector<std::string> first = SeriesTexts(series);
  AnswerSeries(kPractice, series, {true});
  EXPECT_FALSE(host_.IsShown(kPractice + "/Answer"));
  EXPECT_FALSE(host_.IsShown(kPractice + "/Hint"));
  EXPECT_FALSE(host_.IsShown(kPractice + "/Problem2"));
  FinishReveal(kPractice);
  EXPECT_EQ(host_.Text(kPractice + "/Result/Notice"),
            "All correct answers!\n4more times until the exam.");
  EXPECT_EQ(Data().GetLessonPracticeCnt(2), 1);
  EXPECT_EQ(Data().GetLessonPracticeCnt(1), 0);

  host_.Tap(kPractice + "/RetryNew");
  EXPECT_FALSE(host_.IsShown(kPractice + "/Result"));
  EXPECT_NE(SeriesTexts(series), first);
  EXPECT_TRUE(host_.IsShown(kPractice + "/Hint"));
}

// Answer and Hint lifted in the same frame, in either order: one of them takes effect. A hint
// that is up belongs to the problem on screen, which is still unanswered; an answer that was
// taken leaves no bubble over the next problem.
TEST_F(PracticeTest, AnswerAndHintLiftedTogetherNeverLeaveAHintOverAnotherProblem) {
  for (const bool answerFirst : {true, false}) {
    SCOPED_TRACE(answerFirst ? "Answer's finger first" : "Hint's finger first");
    Open(kPractice);
    StartSeries(kPractice);
    const ProblemSeries& series = Practice(3).series();
    const ProblemPanel& problem = series.Current();
    const int32_t shown = problem.ExpectedAnswerValue + 1;  // never 0
    board_.SetValue(shown);
    const Vector2 answer = host_.CentreOf(kPractice + "/Answer");
    const Vector2 hint = host_.CentreOf(kPractice + "/Hint");
    const Vector2 firstUp = answerFirst ? answer : hint;
    const Vector2 secondUp = answerFirst ? hint : answer;
    LiftTogether(firstUp, secondUp);

    if (Practice(3).hintShowing()) {
      EXPECT_EQ(series.nowProblem, 0);
      EXPECT_EQ(problem.AnswerValue, 0) << "unanswered under its hint";
      host_.Tap(kPractice + "/Bubble/Tap");
    } else {
      EXPECT_EQ(series.nowProblem, 1);
      EXPECT_EQ(problem.AnswerValue, shown);
      EXPECT_TRUE(host_.IsShown(kPractice + "/Answer"));
    }
    Close(kPractice);
  }
}

// Retry and ReStart lifted in the same frame: the first one lifted starts its series, whole,
// and the other finds a series on its way and does nothing. A retry asks the wrong problems as
// they were and never counts; a new series counts when it is perfect.
TEST_F(PracticeTest, RetryAndReStartLiftedTogetherStartOneWholeSeries) {
  for (const bool retryFirst : {true, false}) {
    SCOPED_TRACE(retryFirst ? "Retry's finger first" : "ReStart's finger first");
    Open(kPractice);
    StartSeries(kPractice);
    const ProblemSeries& series = Practice(3).series();
    AnswerSeries(kPractice, series, {false, true});  // the first and the third wrong
    const std::vector<std::string> asked = SeriesTexts(series);
    const std::vector<std::string> wrong = {asked.at(0), asked.at(2)};
    FinishReveal(kPractice);
    const Vector2 retry = host_.CentreOf(kPractice + "/RetryWrong");
    const Vector2 restart = host_.CentreOf(kPractice + "/RetryNew");
    const Vector2 firstUp = retryFirst ? retry : restart;
    const Vector2 secondUp = retryFirst ? restart : retry;
    LiftTogether(firstUp, secondUp);

    const int countBefore = Data().GetLessonPracticeCnt(2);
    if (retryFirst) {
      EXPECT_EQ(SeriesTexts(series), wrong);
    } else {
      EXPECT_EQ(series.ExecuteProblems.size(), size_t{LessonScene::kPracticePanels});
    }
    AnswerSeries(kPractice, series, {true});
    FinishReveal(kPractice);
    EXPECT_EQ(Data().GetLessonPracticeCnt(2), countBefore + (retryFirst ? 0 : 1));
    Close(kPractice);
  }
}

HintShow& Bubble(HeadlessHost& host) {
  return *host.Object(kPractice + "/Bubble").GetComponent<HintShow>();
}

float BubbleAlpha(HeadlessHost& host) {
  return host.Object(kPractice + "/Bubble").GetComponent<FadeGroup>()->alpha;
}

TEST_F(PracticeTest, AHintFadesInStaysThirtySecondsFadesOutAndThenGivesTheButtonsBack) {
  Open(kPractice);
  StartSeries(kPractice);
  host_.Tap(kPractice + "/Hint");  // the tap's frame steps the bubble once
  EXPECT_FALSE(host_.IsShown(kPractice + "/Answer"));
  EXPECT_FALSE(host_.IsShown(kPractice + "/Hint"));
  EXPECT_TRUE(Bubble(host_).IsProcessing());
  EXPECT_FALSE(host_.Text(kPractice + "/Bubble/Text").empty());

  struct Moment {
    float at;  // seconds since the tap's frame
    float alpha;
    bool up;
  };
  const float start = Bubble(host_).deltaTime;
  const std::vector<Moment> moments = {
      {0.15f, 0.5f, true},  {15.0f, 1.0f, true},         {30.3f - 0.05f, 1.0f, true},
      {30.45f, 0.5f, true}, {30.55f, 1.0f / 6.0f, true}, {30.65f, 0.0f, false},
  };
  float elapsed = start;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    while (elapsed < m.at - 1e-4f) {
      const float dt = std::min(0.05f, m.at - elapsed);
      host_.Step(1, dt);
      elapsed += dt;
    }
    EXPECT_NEAR(BubbleAlpha(host_), m.alpha, 2e-3f);
    EXPECT_EQ(Bubble(host_).IsProcessing(), m.up);
  }
  // The practice sees the closed bubble at its next step.
  host_.Step();
  EXPECT_TRUE(host_.IsShown(kPractice + "/Answer"));
  EXPECT_TRUE(host_.IsShown(kPractice + "/Hint"));
  EXPECT_FALSE(host_.Object(kPractice + "/Bubble").GetComponent<FadeGroup>()->blocksInput);
}

TEST_F(PracticeTest, AHintTappedDuringItsFadeInClosesAtOnceAndLetsTouchesThrough) {
  Open(kPractice);
  StartSeries(kPractice);
  host_.Tap(kPractice + "/Hint");
  ASSERT_LT(BubbleAlpha(host_), 1.0f) << "still fading in";
  host_.Tap(kPractice + "/Bubble/Tap");
  FadeGroup& group = *host_.Object(kPractice + "/Bubble").GetComponent<FadeGroup>();
  EXPECT_FALSE(Bubble(host_).IsProcessing());
  EXPECT_EQ(group.alpha, 0.0f);
  EXPECT_FALSE(group.interactable);
  EXPECT_FALSE(group.blocksInput);
  EXPECT_TRUE(host_.IsShown(kPractice + "/Answer"));
  EXPECT_TRUE(host_.IsShown(kPractice + "/Hint"));

  // Closed, it neither takes taps nor reacts to them.
  Bubble(host_).OnClick();
  EXPECT_EQ(group.alpha, 0.0f);
  EXPECT_FALSE(group.interactable);
  host_.Step();
  EXPECT_TRUE(host_.IsShown(kPractice + "/Answer"));

  // A new hint starts its timeline again.
  host_.Tap(kPractice + "/Hint");
  EXPECT_TRUE(Bubble(host_).IsProcessing());
  EXPECT_LT(Bubble(host_).deltaTime, 0.1f);
}

}  // namespace
}  // namespace zorvella
