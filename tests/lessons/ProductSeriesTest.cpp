// The practices and tests of the multiplication and division lessons, built from the lesson
// path's series windows: each asks its own lesson's problems, sets the board's unit point while
// it is on screen, and takes the answer the board shows there.
#include <string>
#include <vector>

#include "LessonFlow.h"
#include "abacus/Soroban.h"
#include "coach/ProductPhrases.h"
#include "platform/TextLabel.h"
#include "products/ProductLessonTable.h"

namespace zorvella {
namespace {

using ProductSeriesTest = LessonFlow;

// Throws std::bad_cast if the current panel holds another kind of problem, which fails the test at
// once. The reference is to the problem current at the time of the call, so fetch it again after
// each answer.
ProductLessonProblem& ProductOn(const ProblemSeries& series) {
  return dynamic_cast<ProductLessonProblem&>(series.Current());
}

// Moves the value up by `rod` decimal places: AtRod(24, 2) is 2400, and rod 0 leaves it as it is.
// The result must fit in int32_t.
int32_t AtRod(int32_t value, int rod) {
  for (int i = 0; i < rod; ++i) value *= 10;
  return value;
}

TEST_F(ProductSeriesTest, EachLessonAsksItsOwnProblemsAndTakesTheAnswerAtItsUnitPoint) {
  Soroban& board = *host_.Object("Soroban").GetComponent<Soroban>();
  for (int lesson = kFirstProductLesson; lesson <= kLastProductLesson; ++lesson) {
    SCOPED_TRACE("lesson " + std::to_string(lesson));
    const std::string window = LessonScene::Practice(lesson);
    // The table begins at the first product lesson, so the lesson number has to be shifted to
    // index it.
    const int unitRod =
        kProductLessonTable[static_cast<size_t>(lesson - kFirstProductLesson)].unitRod;
    Open(window);
    EXPECT_EQ(board.unitRod(), unitRod);
    StartSeries(window);
    const ProblemSeries& series = Practice(lesson).series();
    std::vector<bool> expected;
    for (size_t i = 0; i < series.ExecuteProblems.size(); ++i) {
      const ProductLessonProblem& problem = ProductOn(series);
      ASSERT_NE(problem.ProductPlanOf(), nullptr);
      const LessonProblem::ProductProblem& asked = problem.ProductPlanOf()->problem;
      EXPECT_EQ(problem.rule().lesson, lesson);
      EXPECT_TRUE(problem.rule().Admits(asked)) << asked.Text();
      EXPECT_EQ(problem.ProblemText->GetComponent<TextLabel>()->text(), asked.Text());
      // Right at the unit point; the same digits on the units rod are a wrong quotient, and a
      // product one more is wrong anywhere.
      const bool right = i % 2 == 0;
      // With answer 24 and unit rod 2, a right turn sets 2400 and a wrong one 24. With unit rod 0
      // both would set 24, so the wrong turn uses 25 instead.
      const int32_t answer = asked.Answer() + (right || unitRod > 0 ? 0 : 1);
      board_.SetValue(AtRod(answer, right ? unitRod : 0));
      host_.Tap(window + "/Answer");
      host_.Step();
      expected.push_back(right);
    }
    // The marks are read back in the order asked, so comparing the lists also checks that each
    // mark went to its own problem.
    std::vector<bool> marked;
    for (SceneObject* panel : series.ExecuteProblems) {
      marked.push_back(series.ProblemOf(panel).GetResult());
    }
    EXPECT_EQ(marked, expected);
    Close(window);
    // Closing must put the unit point back on rod 0, or the next window would read the board
    // shifted.
    EXPECT_EQ(board.unitRod(), 0);
    EXPECT_EQ(board.ValueAtUnitRod(), board.GetValue());
  }
}

TEST_F(ProductSeriesTest, HintsSetTheDividendFirstThenNameEachStepInTurn) {
  for (const int lesson : {9, 13}) {
    SCOPED_TRACE("lesson " + std::to_string(lesson));
    const std::string window = LessonScene::Practice(lesson);
    Open(window);
    StartSeries(window);
    ProductLessonProblem& problem = ProductOn(Practice(lesson).series());
    const coach::ProductPlan& plan = *problem.ProductPlanOf();
    std::vector<std::string> hints;
    // A plan that starts from an empty board has nothing to set, so its hints begin with the first
    // step.
    if (plan.start != 0) hints.push_back("First set " + std::to_string(plan.start) + ".");
    for (const coach::ProductStep& step : plan.Steps()) {
      hints.push_back(coach::ProductPhrases::Step(step, false));
    }
    std::vector<std::string> given;
    // Each call moves on to the next hint. One call more than there are hints shows the wrap: with
    // 4 hints, the fifth call must give the first again. That extra one is dropped before the
    // whole list is compared.
    for (size_t i = 0; i < hints.size() + 1; ++i) given.push_back(problem.GetHint());
    EXPECT_EQ(given.back(), hints.front()) << "after the last, the first again";
    given.pop_back();
    EXPECT_EQ(given, hints);
    Close(window);
  }
}

TEST_F(ProductSeriesTest, APassedTestOpensTheNextProductLessonInItsOwnFile) {
  const int lesson = 13;  // 3-digit quotients, opening lesson 14
  const std::string window = LessonScene::Test(lesson);
  Open(window);
  StartSeries(window);
  const ProblemSeries& series = Test(lesson).series();
  const int unitRod =
      kProductLessonTable[static_cast<size_t>(lesson - kFirstProductLesson)].unitRod;
  for (size_t i = 0; i < series.ExecuteProblems.size(); ++i) {
    // The expected value is the plain answer, so it has to be moved to the unit rod before it is
    // set on the board.
    board_.SetValue(AtRod(series.Current().ExpectedAnswerValue, unitRod));
    host_.Tap(window + "/Answer");
    host_.Step();
  }
  FinishReveal(window);
  // Both calls count lessons from 0: index 12 is lesson 13, just passed, and index 13 is lesson
  // 14, which it opens.
  EXPECT_TRUE(Data().GetTestFinished(lesson - 1));
  EXPECT_TRUE(Data().GetLessonEnabled(lesson));
  EXPECT_EQ(Data().PassedProductLessons(), 1);
  EXPECT_EQ(WarningCount(), 0);
}

}  // namespace
}  // namespace zorvella
