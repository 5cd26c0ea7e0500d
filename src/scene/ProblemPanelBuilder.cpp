/*
 * Lays out a problem panel as a card and attaches the behaviour that works its labels. The lesson
 * number picks one of three layouts: a single large number for lesson 0, one line for the product
 * lessons, and rows over a rule and an answer for the rest, the review included. Each layout makes
 * its labels first, then the behaviour, and last stores the labels' objects in the behaviour's
 * fields.
 */
#include "scene/ProblemPanelBuilder.h"

#include "platform/SceneObject.h"
#include "problems/ProblemLessons.h"
#include "products/ProductLessonTable.h"
#include "review/ReviewProblem.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

using namespace ui;

constexpr float kRowFont = 48.0f;
// The rows and the answer share this width, their left edge, right alignment and kRowFont, so the
// digits of the answer stand under those of the rows.
constexpr float kColumnWidth = 300.0f;

template <int Lesson>
RowLessonProblem& AddRowProblem(SceneObject& panel) {
  return panel.AddComponent<RowProblemLesson<Lesson>>();
}

// Turns the run-time number into a template argument. Panels count from 0 and the behaviours from
// 1, so lesson 3 gets RowProblemLesson<4>. Lesson 6 has no case of its own and takes the default.
RowLessonProblem& AddRowProblem(SceneObject& panel, int lesson) {
  switch (lesson) {
    case 1:
      return AddRowProblem<2>(panel);
    case 2:
      return AddRowProblem<3>(panel);
    case 3:
      return AddRowProblem<4>(panel);
    case 4:
      return AddRowProblem<5>(panel);
    case 5:
      return AddRowProblem<6>(panel);
    case kReviewPanel:
      return panel.AddComponent<ReviewProblem>();
    default:
      return AddRowProblem<7>(panel);
  }
}

}  // namespace

SceneObject& BuildProblemPanel(SceneObject& parent, std::string name, int lesson, const Rect& box) {
  SceneObject& panel = AddCard(parent, std::move(name), box);
  AddGroup(panel);
  const float left = box.center.x - box.size.x * 0.5f;
  // Heights are measured down from the card's top edge while y grows upwards: a box at top - 150
  // that is 120 high ends 30 below the edge.
  const float top = box.center.y + box.size.y * 0.5f;
  const float columnLeft = box.center.x - kColumnWidth * 0.5f;

  if (lesson == 0) {
    TextLabel& instruction = AddLabel(
        panel, "TitleText", "{下|した}の\u200bそろばんに\n{数|かず}を\u200b{入|い}れましょう",
        Box(left + 30.0f, top - 150.0f, box.size.x - 60.0f, 120.0f), kBodyFont + 2.0f);
    TextLabel& number = AddLabel(panel, "ProblemText", "",
                                 Box(left + 30.0f, top - 420.0f, box.size.x - 60.0f, 240.0f),
                                 150.0f, HorizontalAlign::Center, kAccentDark);
    auto& problem = panel.AddComponent<ProblemLesson1>();
    problem.TitleText = &instruction.gameObject();
    problem.ProblemText = &number.gameObject();
    return panel;
  }

  if (lesson >= kFirstProductLesson - 1) {
    // One line, large, right of where the hint bubble stands: a multiplication or a division
    // is worked on the board, not in rows.
    TextLabel& instruction =
        AddLabel(panel, "TitleText", "そろばんで\u200b{計算|けいさん}しましょう。",
                 Box(left + 30.0f, top - 84.0f, box.size.x - 60.0f, 60.0f), kBodyFont,
                 HorizontalAlign::Left, kMutedInk);
    TextLabel& asked =
        AddLabel(panel, "ProblemText", "", Box(left + 326.0f, top - 330.0f, 324.0f, 200.0f), 72.0f,
                 HorizontalAlign::Center, kInk);
    asked.wrap = false;
    // The lesson's type is known only inside the generic lambda. The cast to the common base gives
    // each instantiation the same return type, so the fields can be set once below.
    ProductLessonProblem* problem = VisitProductLesson(lesson, [&panel](auto product) {
      return static_cast<ProductLessonProblem*>(
          &panel.AddComponent<ProductProblemLesson<product.value>>());
    });
    problem->TitleText = &instruction.gameObject();
    problem->ProblemText = &asked.gameObject();
    return panel;
  }

  TextLabel& instruction =
      AddLabel(panel, "TitleText", "{次|つぎ}の\u200b{計算|けいさん}を\u200bしましょう。",
               Box(left + 30.0f, top - 84.0f, box.size.x - 60.0f, 60.0f), kBodyFont,
               HorizontalAlign::Left, kMutedInk);
  // Five rows at most (lesson 7); the rows hang from the top of their column.
  TextLabel& rows =
      AddLabel(panel, "ProblemText", "", Box(columnLeft, top - 444.0f, kColumnWidth, 350.0f),
               kRowFont, HorizontalAlign::Right, kInk);
  rows.verticalAlign = VerticalAlign::Top;
  // A row that wrapped would read as two rows of the sum.
  rows.wrap = false;
  AddImage(panel, "Rule", Box(columnLeft - 20.0f, top - 468.0f, kColumnWidth + 40.0f, 5.0f),
           ImageShape::Rectangle, kInk);
  TextLabel& answer =
      AddLabel(panel, "AnswerText", "0", Box(columnLeft, top - 540.0f, kColumnWidth, 76.0f),
               kRowFont, HorizontalAlign::Right, kAccent);
  answer.wrap = false;

  // Only this layout has an AnswerText to bind; the two above return before it.
  RowLessonProblem& problem = AddRowProblem(panel, lesson);
  problem.TitleText = &instruction.gameObject();
  problem.ProblemText = &rows.gameObject();
  problem.AnswerText = &answer.gameObject();
  return panel;
}

}  // namespace zorvella
