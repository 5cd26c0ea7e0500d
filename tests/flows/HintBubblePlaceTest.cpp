// The hint bubble and the coach's note stand clear of what the learner needs while following
// them, and of each other: the problem's rows, its answer and instruction, every button of the
// practice and of the board, in every lesson's practice and the review, on every panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/ApplicationData.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "platform/TextLayout.h"
#include "platform/Widget.h"
#include "scene/ApplicationScene.h"
#include "support/LessonPathDriver.h"

namespace zorvella {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return std::abs(a.center.x - b.center.x) * 2.0f < a.size.x + b.size.x &&
         std::abs(a.center.y - b.center.y) * 2.0f < a.size.y + b.size.y;
}

// Where a label's letters can stand: each line at most 0.6 of the font size a character wide
// (digits and signs are narrower) and a font size high, lines 1.45 font sizes apart, placed by
// the label's alignment.
Rect Ink(const TextLabel& label) {
  const Rect box = label.WorldRect();
  std::vector<std::string> lines;
  const std::string text = PlainText(label.text());
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  std::erase_if(lines, [](const std::string& line) { return line.empty(); });
  size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  const float width = std::min(box.size.x, static_cast<float>(widest) * 0.6f * label.fontSize);
  const float height =
      std::min(box.size.y, (static_cast<float>(lines.size() - 1) * 1.45f + 1.0f) * label.fontSize);
  const float left = box.center.x - box.size.x * 0.5f;
  const float right = box.center.x + box.size.x * 0.5f;
  const float top = box.center.y + box.size.y * 0.5f;
  float x = box.center.x;
  if (label.align == HorizontalAlign::Right) x = right - width * 0.5f;
  if (label.align == HorizontalAlign::Left) x = left + width * 0.5f;
  const float y = label.verticalAlign == VerticalAlign::Top ? top - height * 0.5f : box.center.y;
  return {{x, y}, {width, height}};
}

class HintBubblePlaceTest : public ::testing::Test {
 protected:
  HintBubblePlaceTest() : host_(BuildApplicationScene), path_(host_) {
    host_.Step();
    auto& store = *host_.Object("AppData").GetComponent<ApplicationData>();
    for (int lesson = 0; lesson < 7; ++lesson) {
      store.SetExplainFinished(lesson);
      if (lesson < 6) store.SetTestFinished(lesson);
    }
    host_.Restart();
    host_.Step();
  }

  Rect Box(const std::string& path) {
    const auto* widget = host_.Object(path).GetComponent<Widget>();
    if (widget == nullptr) throw std::logic_error(path + " draws nothing");
    return widget->WorldRect();
  }

  // Opens Hint on every problem of a series and checks the bubble, and the coach's note beside
  // it, against what they must leave in view, and against each other.
  void CheckSeries(const std::string& window, const std::string& bubble, bool coachNote) {
    host_.Tap(window + "/StartButton");
    host_.Step(30);
    std::vector<std::string> buttons = {"/AnswerButton", "/HintButton",     "/QuitButton",
                                        "/FinishButton", "/RetryNewButton", "/RetryWrongButton"};
    for (std::string& path : buttons) path = window + path;
    buttons.push_back("BoardTools/SweepButton");
    buttons.push_back("BoardTools/UndoButton");
    std::vector<std::string> covers = {bubble + "/Card"};
    if (coachNote) covers.push_back(window + "/Coach/Note");
    for (int problem = 0; problem < 5; ++problem) {
      SCOPED_TRACE("problem " + std::to_string(problem));
      const std::string panel = window + "/Problem" + std::to_string(problem);
      ASSERT_TRUE(host_.IsShown(panel));
      path_.Press(window + "/HintButton");
      ASSERT_TRUE(host_.IsShown(bubble));
      std::vector<std::pair<std::string, Rect>> inView;
      for (const std::string& path : buttons) inView.emplace_back(path, Box(path));
      for (const char* text : {"/ProblemText", "/AnswerText", "/TitleText"}) {
        if (host_.scene().root().Find(panel + text) == nullptr) continue;
        inView.emplace_back(panel + text + " " + host_.Text(panel + text),
                            Ink(*host_.Object(panel + text).GetComponent<TextLabel>()));
      }
      for (const std::string& cover : covers) {
        for (const auto& [name, box] : inView) {
          EXPECT_FALSE(Overlap(Box(cover), box)) << cover << " over " << name;
        }
      }
      if (coachNote) {
        EXPECT_FALSE(Overlap(Box(covers[0]), Box(covers[1])));
      }
      host_.Tap(bubble + "/Card");
      host_.Step(2);
      path_.Answer(window, true);
      host_.Step(2);
    }
    host_.Step(240);  // the results' marks
  }

  HeadlessHost host_;
  LessonPathDriver path_;
};

TEST_F(HintBubblePlaceTest, TheBubbleCoversNeitherTheProblemNorAButtonInAnyPractice) {
  for (int lesson = 0; lesson < 7; ++lesson) {
    SCOPED_TRACE("lesson " + std::to_string(lesson + 1));
    path_.OpenLesson(lesson);
    path_.Press(LessonPathDriver::LessonPath(lesson) + "/Menu/PracticeButton");
    CheckSeries(LessonPathDriver::PracticePath(lesson),
                lesson == 0 ? "HintBubble" : "RowHintBubble", lesson != 0);
    path_.Press(LessonPathDriver::PracticePath(lesson) + "/FinishButton");
    path_.Press(LessonPathDriver::LessonPath(lesson) + "/Menu/BackButton");
  }
  SCOPED_TRACE("review");
  path_.Press("Title/ReviewButton");
  CheckSeries("Drills/Review", "RowHintBubble", true);
}

}  // namespace
}  // namespace zorvella
