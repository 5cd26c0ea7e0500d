// The explanation pages teach the moves the coach lights: every figure's moves and every worked
// example's moves are what the planner plans.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coach/MovePlanner.h"
#include "coach/ProblemPath.h"
#include "pages/FigureBeads.h"
#include "pages/LessonContentFiles.h"

namespace zorvella {
namespace {

using Moves = std::vector<BeadMove>;

std::string Describe(const Moves& moves) {
  std::string text;
  for (const BeadMove& move : moves) text += (text.empty() ? "" : ", ") + DescribeMove(move);
  return text;
}

Moves Planned(int board, int row) {
  coach::RowPlan plan;
  if (!coach::MovePlanner::PlanRow(board, row, plan)) return {};
  return Moves(plan.moves.begin(), plan.moves.end());
}

TEST(FigureMoves, EveryFigureAndWorkedExampleMovesAsThePlannerPlans) {
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    for (const bool japanese : {true, false}) {
      const std::string file = LessonContentFiles::FileName(lesson, japanese);
      for (const Page& page : LessonContentFiles::Load(lesson, japanese).content.pages) {
        for (const Figure& figure : page.figures) {
          if (figure.moves.empty()) continue;
          const Moves planned = Planned(figure.value, figure.after - figure.value);
          EXPECT_EQ(figure.moves, planned)
              << file << ":" << figure.line << ": the planner moves " << Describe(planned);
        }
        for (const WorkedExample& example : page.examples) {
          // A multiplication or division is many rows; the parser proves each step's figure.
          if (example.product) continue;
          Moves shown;
          for (size_t f = example.firstFigure; f < example.firstFigure + example.figureCount; ++f) {
            const Moves& moves = page.figures[f].moves;
            shown.insert(shown.end(), moves.begin(), moves.end());
          }
          const Moves planned = Planned(example.start, example.operand);
          EXPECT_EQ(shown, planned)
              << file << ":" << example.line << ": the planner moves " << Describe(planned);
        }
      }
    }
  }
}

// A task's states in order ("try 58,0": set 58, then clear the board) are a path the coach can
// light from the first state to the last.
TEST(FigureMoves, EveryTaskIsAPathTheCoachCanGuide) {
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    for (const bool japanese : {true, false}) {
      const std::string file = LessonContentFiles::FileName(lesson, japanese);
      for (const Page& page : LessonContentFiles::Load(lesson, japanese).content.pages) {
        if (!page.tryIt) continue;
        const std::vector<int> rows = page.tryIt->Rows();
        const std::vector<int32_t> path(rows.begin(), rows.end());
        coach::ProblemPath coach;
        EXPECT_TRUE(coach.Lay(path)) << file << ":" << page.tryIt->line;
        for (const int state : page.tryIt->before) coach.Follow(state);
        EXPECT_EQ(coach.Follow(page.tryIt->value).kind, coach::CoachCue::Kind::Answer)
            << file << ":" << page.tryIt->line << ": the last state ends the path";
      }
    }
  }
}

}  // namespace
}  // namespace zorvella
