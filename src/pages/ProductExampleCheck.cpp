/*
 * Replays a worked multiplication or division against the coach's plan and reports the first
 * departure. A running board value starts at the plan's start, must equal each figure's value, and
 * changes by the step's row once that figure's moves have matched. A plan of n steps therefore
 * takes n + 1 figures, the last showing the answer.
 */
#include "pages/ProductExampleCheck.h"

#include "coach/MovePlanner.h"
#include "coach/ProductPlan.h"
#include "pages/FigureBeads.h"

namespace zorvella {
namespace {

using coach::MovePlanner;
using coach::ProductPlan;
using coach::RowPlan;

// Whether `moves` are the planned moves, a pair that may go either way taken either way.
std::optional<std::string> SameMoves(const std::vector<BeadMove>& moves, const RowPlan& plan) {
  const int planned = plan.moves.size();
  const auto expected = [&] {
    std::string all;
    for (const BeadMove& move : plan.moves) all += (all.empty() ? "" : ", ") + DescribeMove(move);
    return "the coach lights " + all;
  };
  // Equal lengths keep the indexing of both lists below in range.
  if (static_cast<int>(moves.size()) != planned) return expected();
  for (int i = 0; i < planned; ++i) {
    const BeadMove& move = moves[static_cast<size_t>(i)];
    if (move == plan.moves[i]) continue;
    // With A, B planned and marked as swappable, B, A passes. The bound test comes first because
    // the rest reads entry i + 1.
    const bool swapped = i + 1 < planned && plan.swapsWithNext[static_cast<size_t>(i)] &&
                         move == plan.moves[i + 1] &&
                         moves[static_cast<size_t>(i) + 1] == plan.moves[i];
    if (!swapped) return expected();
    // The partner was matched along with this move, so it is passed over.
    ++i;
  }
  return std::nullopt;
}

}  // namespace

std::string DescribeProduct(const LessonProblem::ProductProblem& problem) {
  const bool multiply = problem.operation == LessonProblem::Operation::Multiply;
  return std::to_string(problem.left) + (multiply ? " \u00d7 " : " \u00f7 ") +
         std::to_string(problem.right);
}

std::optional<ExampleFault> CheckProductExample(const Page& page, const WorkedExample& example) {
  const LessonProblem::ProductProblem& problem = *example.product;
  const std::string name = "the example " + DescribeProduct(problem);
  ProductPlan plan;
  if (!coach::ProductPlanner::Plan(problem, plan)) {
    return ExampleFault{example.line, name + " cannot be worked on the board"};
  }
  if (example.figureCount == 0)
    return ExampleFault{example.line, name + " has no figures after it"};
  int32_t board = plan.start;
  for (size_t i = 0; i < example.figureCount; ++i) {
    const Figure& figure = page.figures[example.firstFigure + i];
    const auto fault = [&](const std::string& message) {
      return ExampleFault{figure.line, name + ": " + message};
    };
    // Extra rods are accepted; only too few is a fault.
    if (figure.rods < plan.rodCount) {
      return fault("its work takes " + std::to_string(plan.rodCount) + " rods, the board has " +
                   std::to_string(figure.rods));
    }
    if (figure.unitRod != plan.unitRod) {
      return fault("its answer is read at rod" + std::to_string(plan.unitRod) +
                   ", the board's unit point is rod" + std::to_string(figure.unitRod));
    }
    if (figure.value != board) {
      return fault("the board stands at " + std::to_string(board) + " here, but the figure shows " +
                   std::to_string(figure.value));
    }
    // The answer figure: its value has just been checked and the plan has no step left to index.
    // Further figures are left to the count test after the loop.
    if (i == static_cast<size_t>(plan.stepCount)) break;
    // A figure without moves claims to be the answer, here before the planned steps are used up.
    if (figure.moves.empty()) {
      return fault("it ends at " + std::to_string(board) + ", but its work ends at " +
                   std::to_string(plan.end));
    }
    const coach::ProductStep& step = plan.steps[i];
    RowPlan row;
    // Planned from the current board value, since the beads to move depend on what the rods
    // already hold.
    MovePlanner::PlanRow(board, step.row, row);
    if (auto wrong = SameMoves(figure.moves, row)) return fault(*wrong);
    board += step.row;
  }
  // For two steps, two matching figures lack the answer and four have one too many; both end up
  // here.
  if (example.figureCount != static_cast<size_t>(plan.stepCount) + 1) {
    const Figure& last = page.figures[example.firstFigure + example.figureCount - 1];
    const std::string steps =
        std::to_string(plan.stepCount) + (plan.stepCount == 1 ? " step" : " steps");
    return ExampleFault{last.line,
                        name + " is worked in " + steps + ", a figure for each, then its answer"};
  }
  return std::nullopt;
}

}  // namespace zorvella
