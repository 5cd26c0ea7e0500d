// Every screen a learner meets, read from its drawing as a low-vision child and a shaky finger
// meet it: each text stands out from what lies behind it by a contrast of 4.5:1 (3:1 for the
// caption of a button that cannot be pressed now), and each pressable thing takes a
// touch over at least 44 CSS pixels each way on a phone 390 pixels wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "anzan/AnzanFlashWindow.h"
#include "core/ApplicationData.h"
#include "hosts/automate/DrawnCovers.h"
#include "hosts/automate/ScreenReader.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/DrawList.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "platform/Widget.h"
#include "scene/ApplicationScene.h"
#include "support/Contrast.h"
#include "support/LessonPathDriver.h"

namespace zorvella {
namespace {

// What the hosts clear the screen to before they draw.
constexpr Color kScreenBackground{245.0f / 255.0f, 241.0f / 255.0f, 232.0f / 255.0f, 1.0f};
constexpr float kTextContrast = 4.5f;
constexpr float kDisabledContrast = 3.0f;

using contrast::Over;
using contrast::Ratio;

// Kinds left out here, text among them, are never taken for a backdrop, so a caption drawn over
// another caption is still measured against the shapes beneath both.
bool Fills(const DrawCommand& command) {
  return command.kind == DrawKind::Rect || command.kind == DrawKind::RoundedRect ||
         command.kind == DrawKind::Ellipse;
}

// Doubling the distance between centres saves halving both sizes. The comparison is strict, so
// boxes that only share an edge do not overlap: two boxes 44 wide with centres 44 apart give 88 <
// 88, which is false.
bool Overlap(const Rect& a, const Rect& b) {
  return std::abs(a.center.x - b.center.x) * 2.0f < a.size.x + b.size.x &&
         std::abs(a.center.y - b.center.y) * 2.0f < a.size.y + b.size.y;
}

// The colour behind the middle of a text's box: the filled shapes drawn before it there, one
// over the other, over the screen's background.
Color Behind(const DrawList& list, size_t order, Vector2 at) {
  Color colour = kScreenBackground;
  // Draw order matters: a later shape lies on top, so each one is laid over the colour gathered so
  // far. Stopping before `order` keeps out whatever is drawn after the text.
  for (size_t i = 0; i < order; ++i) {
    const DrawCommand& shape = list.commands()[i];
    if (Fills(shape) && shape.box.Contains(at)) colour = Over(shape.color, colour);
  }
  return colour;
}

class ScreenLegibilityTest : public ::testing::TestWithParam<bool> {
 protected:
  ScreenLegibilityTest() : host_(BuildApplicationScene, Options()), path_(host_) { host_.Step(); }

  static HeadlessHost::Options Options() {
    HeadlessHost::Options options;
    options.language = GetParam() ? SystemLanguage::Japanese : SystemLanguage::English;
    return options;
  }

  // Measures whatever screen is up now, contrast first and touch areas second. The expectations do
  // not stop the test, so one run reports each failing text and target, with `what` naming the
  // screen.
  void Check(const std::string& what) {
    SCOPED_TRACE(what);
    // Settling comes before the drawing and the elements are read, so both describe the same
    // moment. Nothing below steps the host, which matters because the lists hold pointers into the
    // scene's labels and widgets.
    path_.Settle();
    const DrawList& list = host_.drawList();
    const DrawnCovers covers(list);
    const std::vector<ScreenElement> screen = ReadScreen(host_.scene());
    // The captions of the buttons that cannot be pressed now, by where their characters are.
    std::vector<const char*> disabled;
    for (const ScreenElement& element : screen) {
      if (element.kind != ScreenElement::Kind::Button || element.pressable) continue;
      // Captions are remembered by the address of their characters, not by their words, so a
      // greyed button and a live one with the same caption get different limits. This relies on
      // the draw command pointing at the label's own characters: with a copy no address would
      // match, and greyed captions would be held to 4.5.
      const auto add = [&](const SceneObject& object) {
        for (const auto& component : object.components()) {
          if (const auto* label = dynamic_cast<const TextLabel*>(component.get())) {
            disabled.push_back(label->DrawnText().data());
          }
        }
      };
      add(*element.object);
      // A caption may sit on the button itself or on a direct child; a label nested deeper is not
      // found and has to meet the full contrast.
      for (int i = 0; i < element.object->childCount(); ++i) add(*element.object->child(i));
    }
    for (size_t i = 0; i < list.commands().size(); ++i) {
      const DrawCommand& text = list.commands()[i];
      // Text that is almost wholly transparent is not there to be read: an alpha of 0.04 is
      // skipped, one of 0.05 is measured.
      if (text.kind != DrawKind::Text || text.text.empty() || text.color.a < 0.05f) continue;
      if (covers.Transmission(i, text.box) < 0.05f) continue;  // under a window's backdrop
      const Color behind = Behind(list, i, text.box.center);
      const bool greyed =
          std::find(disabled.begin(), disabled.end(), text.text.data()) != disabled.end();
      const float needed = greyed ? kDisabledContrast : kTextContrast;
      // Translucent text is blended with its backdrop first, so half-transparent black on white is
      // judged as the grey a learner sees, not as black.
      EXPECT_GE(Ratio(Over(text.color, behind), behind), needed)
          << '"' << text.text << "\" colour " << text.color.r << ' ' << text.color.g << ' '
          << text.color.b << ' ' << text.color.a << " on " << behind.r << ' ' << behind.g << ' '
          << behind.b;
    }
    std::vector<std::pair<const Widget*, std::string>> targets;
    for (const ScreenElement& element : screen) {
      if (!element.pressable || element.object == nullptr) continue;
      for (const auto& component : element.object->components()) {
        const auto* widget = dynamic_cast<const Widget*>(component.get());
        if (widget == nullptr || !widget->touchTarget) continue;
        const Rect touch = widget->TouchRect();
        // The thousandth of slack absorbs rounding: against a minimum of 100, a side of 99.95
        // would pass and one of 99.8 would fail.
        EXPECT_GE(std::min(touch.size.x, touch.size.y), Widget::kMinimumTouchSize * 0.999f)
            << '"' << element.text << "\" takes touches over " << touch.size.x << " x "
            << touch.size.y;
        targets.emplace_back(widget, element.text);
      }
    }
    // A target grown to a finger's size takes no touch drawn on a neighbour.
    for (size_t i = 0; i < targets.size(); ++i) {
      // Each pair comes up once, so the expectation below has to test both directions.
      for (size_t j = i + 1; j < targets.size(); ++j) {
        const Widget& a = *targets[i].first;
        const Widget& b = *targets[j].first;
        // Boxes that already overlap as drawn are passed over, since growing them did not cause
        // it. The same widget can be listed twice and must not be compared with itself.
        if (&a == &b || Overlap(a.DrawnRect(), b.DrawnRect())) continue;
        // Two touch areas may meet in the gap between buttons; what is forbidden is reaching a
        // neighbour's drawn box. Boxes 20 wide, 40 apart and grown to 44 pass: 80 < 44 + 20 is
        // false, though the touch areas themselves overlap.
        EXPECT_FALSE(Overlap(a.TouchRect(), b.DrawnRect()) || Overlap(b.TouchRect(), a.DrawnRect()))
            << '"' << targets[i].second << "\" and \"" << targets[j].second
            << "\": a grown target reaches over the other";
      }
    }
  }

  // Declared before the driver, which is built from it and must be destroyed first.
  HeadlessHost host_;
  LessonPathDriver path_;
};

// One long walk: each press starts from the screen the last one left, so a step added or removed
// must lead back to where the next begins.
TEST_P(ScreenLegibilityTest, EveryScreenOfTheLessonPathTheTimeAttackAndTheSettings) {
  Check("the title");
  path_.OpenLesson(0);
  Check("the lesson menu");
  const std::string lesson = LessonPathDriver::LessonPath(0);
  path_.Press(lesson + "/Menu/LessonButton");
  Check("an explanation page");
  const std::string pages = path_.PagesPath(0);
  // The limit of 20 keeps an explanation that never closes from hanging the test.
  for (int page = 0; page < 20 && host_.IsShown(pages); ++page) {
    path_.Press(pages + (host_.IsShown(pages + "/FinButton") ? "/FinButton" : "/NextButton"));
  }
  path_.Press(lesson + "/Menu/PracticeButton");
  const std::string practice = LessonPathDriver::PracticePath(0);
  Check("the practice's start");
  path_.Press(practice + "/StartButton");
  Check("a practice problem");
  path_.Press(practice + "/HintButton");
  Check("a practice problem with its hint and coach");
  path_.Press(practice + "/QuitButton");
  Check("the quit card");
  path_.Press(practice + "/QuitConfirm/GoOnButton");
  path_.AnswerSeries(practice, 5, /*wrongAt=*/1);
  Check("practice results with a wrong answer");
  path_.Press(practice + "/ResultWindow/Slot2");
  Check("a result's details");
  // The series with a wrong answer does not count towards the test, so five perfect ones are still
  // needed to open it.
  for (int series = 0; series < 5; ++series) path_.PlayPractice(0);
  path_.Press(practice + "/FinishButton");
  path_.Press(lesson + "/Menu/TestButton");
  const std::string test = LessonPathDriver::TestPath(0);
  Check("the test's start");
  path_.PlayTest(0);
  Check("a passed test");
  path_.Press(test + "/FinishButton");
  path_.Press(lesson + "/Menu/BackButton");

  path_.Press("Title/TimeAttackButton");
  Check("the time attack's menu");
  path_.Press("TimeAttackWindow/Menu/StartButton");
  Check("the time attack's digits");
  path_.Press("TimeAttackWindow/DigitSelect/Category0");
  path_.Press("TimeAttackWindow/DigitSelect/StartButton");
  host_.Step(200);
  Check("a time attack run");
  path_.Press("TimeAttackWindow/Run/QuitButton");
  path_.Press("TimeAttackWindow/Run/QuitConfirm/StopButton");
  path_.Press("TimeAttackWindow/Menu/RankingButton");
  Check("the ranking");
  path_.Press("TimeAttackWindow/Ranking/BackButton");
  path_.Press("TimeAttackWindow/Menu/BackButton");

  path_.Press("Title/SettingButton");
  Check("the settings");
  path_.Press("SettingWindow/ExitButton");
  path_.Press("Title/ProgressButton");
  Check("the progress calendar");
  path_.Press("Progress/Tab1");
  Check("the techniques");
  path_.Press("Progress/Tab2");
  Check("the best times");
  path_.Press("Progress/Tab3");
  // Check accepts any legible screen, so without this a tab that failed to open would pass as the
  // page before it.
  ASSERT_TRUE(host_.IsShown("Progress/Exams"));
  Check("the exams");
}

TEST_P(ScreenLegibilityTest, EveryScreenOfMentalMathAndTheReview) {
  ApplicationData& store = *host_.Object("AppData").GetComponent<ApplicationData>();
  // Passes are written straight to the store instead of being played, and the restart brings the
  // application up with them.
  for (int lesson = 0; lesson < 2; ++lesson) store.SetTestFinished(lesson);
  host_.Restart();
  host_.Step();
  path_.Press("Title/AnzanButton");
  ASSERT_TRUE(host_.IsShown("AnzanLadder"));
  Check("mental math's ladder");
  path_.Press("AnzanLadder/TestButton");
  // Types the answer but leaves it unsent, so the filled pad can be checked. A sum of 12 presses
  // Key1 and Key2, or Key1 and Key3 when wrong. The sum must not be negative, as there would be a
  // minus sign to press.
  const auto answerNext = [&](bool right) {
    host_.Step(60 * 6);  // the count-in and a run of grade 10
    const AnzanFlashWindow& flash = *host_.Object("AnzanFlash").GetComponent<AnzanFlashWindow>();
    const std::string answer = std::to_string(flash.problem().Sum() + (right ? 0 : 1));
    for (const char digit : answer) path_.Press(std::string("AnzanFlash/AnswerPanel/Key") + digit);
  };
  answerNext(false);
  ASSERT_TRUE(host_.IsShown("AnzanFlash/AnswerPanel"));
  Check("the answer's number pad");
  path_.Press("AnzanFlash/AnswerPanel/AnswerButton");
  ASSERT_TRUE(host_.IsShown("AnzanFlash/JudgedPanel"));
  Check("a wrong answer judged");
  // Starts at 1 because the wrong answer was the first of ten problems; each round leaves its
  // judged panel open for the next press.
  for (int problem = 1; problem < 10; ++problem) {
    path_.Press("AnzanFlash/JudgedPanel/NextButton");
    answerNext(true);
    path_.Press("AnzanFlash/AnswerPanel/AnswerButton");
  }
  path_.Press("AnzanFlash/JudgedPanel/NextButton");
  ASSERT_TRUE(host_.IsShown("AnzanFlash/FinishPanel"));
  Check("a test's score");
  path_.Press("AnzanFlash/ExitButton");
  path_.Press("AnzanLadder/BackButton");

  path_.Press("Title/ReviewButton");
  ASSERT_TRUE(host_.IsShown("Drills/Review"));
  Check("the review's start");
  path_.Press("Drills/Review/StartButton");
  Check("a review problem");
}

TEST_P(ScreenLegibilityTest, EveryScreenOfTheMultiplicationLessons) {
  path_.ReachLesson(7);
  ASSERT_TRUE(host_.IsShown(LessonPathDriver::LessonPath(7)));
  Check("lesson 8's menu");
  const std::string lesson = LessonPathDriver::LessonPath(7);
  path_.Press(lesson + "/Menu/BackButton");
  ASSERT_TRUE(host_.IsShown("Title/PageButton"));
  Check("the title's page of multiplication and division");
  path_.Press("Title/PageButton");
  Check("the title's first page, with the way to the second");
  // The button switches between the two pages, so this second press brings back the one that holds
  // lesson 8.
  path_.Press("Title/PageButton");
  path_.OpenLesson(7);
  path_.Press(lesson + "/Menu/PracticeButton");
  const std::string practice = LessonPathDriver::PracticePath(7);
  path_.Press(practice + "/StartButton");
  Check("a multiplication problem");
  path_.Press(practice + "/HintButton");
  Check("a multiplication problem with its hint and coach");
}

// The names must agree with Options(), where true chooses Japanese.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ScreenLegibilityTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Japanese" : "English"; });

}  // namespace
}  // namespace zorvella
