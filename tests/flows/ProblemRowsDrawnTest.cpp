// A problem's rows are drawn exactly as the problem writes them, "-" included, in every window
// that asks problems; the explanation pages set their sums in their own typography.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/headless/HeadlessHost.h"
#include "platform/DrawList.h"
#include "platform/TextLabel.h"
#include "scene/ApplicationScene.h"
#include "support/LessonPathDriver.h"

namespace zorvella {
namespace {

TEST(ProblemRowsDrawnTest, TheRowsOfPracticeTestAndTimeAttackKeepTheirHyphenMinus) {
  HeadlessHost host(BuildApplicationScene);
  host.Step();
  const std::string rows = "53\n-21\n-4\n";
  const std::vector<std::string> labels = {
      LessonPathDriver::PracticePath(1) + "/Problem0/ProblemText",
      LessonPathDriver::PracticePath(6) + "/Problem4/ProblemText",
      LessonPathDriver::TestPath(3) + "/Problem9/ProblemText",
      "Drills/Review/Problem0/ProblemText",
      "TimeAttackWindow/Run/Problem0/ProblemText",
  };
  for (const std::string& path : labels) {
    SCOPED_TRACE(path);
    TextLabel& label = *host.Object(path).GetComponent<TextLabel>();
    label.SetText(rows);
    DrawList list;
    DrawContext context{list};
    label.Draw(context);
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].text, rows);
  }
}

}  // namespace
}  // namespace zorvella
