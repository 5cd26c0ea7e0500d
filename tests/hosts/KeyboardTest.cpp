/*
 * Sends key presses to the real application's scene, run without a window, and checks what they
 * did to the focus, the drawn ring and the board. A press goes through the driver to the adapter
 * round the headless host. Results are read back from the scene itself, or from the rods through
 * the hand. All of these share one host, so a tap, a step or a restart made on the host is seen by
 * the next key press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "AutomationAnswers.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"
#include "core/ApplicationData.h"
#include "hosts/automate/Automation.h"
#include "hosts/automate/HeadlessAutomationHost.h"
#include "hosts/automate/KeyboardDriver.h"
#include "hosts/automate/ScreenReader.h"
#include "hosts/automate/SorobanHand.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/DrawList.h"
#include "platform/FocusRing.h"
#include "platform/Scene.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

// The keyboard on the real application's title and board.
class KeyboardTest : public ::testing::Test {
 protected:
  // The scene runs one step before a test body looks at its focus, its screen or its draw list.
  KeyboardTest() : host_(BuildApplicationScene), keys_(host_), driver_(keys_), hand_(keys_) {
    host_.Step();
  }

  // Returns whether the key was handled, which the tests on unused keys rely on. The digit counts
  // only with Key::Digit.
  bool Press(Key key, int digit = 0) { return driver_.Press({key, digit}); }
  const SceneObject* focus() { return host_.scene().keyboardFocus(); }
  // Rods are numbered from the ones upwards: with 36 on the board, Rod(0) is 6 and Rod(1) is 3.
  int Rod(int rod) { return hand_.Column(rod).GetValue(); }
  // The limit of 40 presses turns a board that Tab can't reach into a failure instead of an
  // endless loop. It returns void because ASSERT_EQ leaves the function it stands in.
  void FocusBoard() {
    for (int i = 0; i < 40 && focus() != &hand_.boardObject(); ++i) Press(Key::Tab);
    ASSERT_EQ(focus(), &hand_.boardObject());
  }

  // Members are built in this order, and each of the later ones takes an earlier one, so the order
  // must stay.
  HeadlessHost host_;
  HeadlessAutomationHost keys_;
  KeyboardDriver driver_;
  SorobanHand hand_;
};

TEST(KeyNames, NamesParseToTheirKeysAndOthersToNothing) {
  struct Case {
    const char* name;
    std::optional<Key> key;
    int digit;
  };
  // All digit keys share Key::Digit and differ only in the number. Names are case-sensitive, and a
  // number of two digits is no key.
  const Case cases[] = {
      {"Tab", Key::Tab, 0},     {"Shift+Tab", Key::BackTab, 0}, {"Enter", Key::Enter, 0},
      {"Space", Key::Space, 0}, {"Escape", Key::Escape, 0},     {"Left", Key::Left, 0},
      {"Down", Key::Down, 0},   {"0", Key::Digit, 0},           {"7", Key::Digit, 7},
      {"tab", std::nullopt, 0}, {"10", std::nullopt, 0},        {"", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    const std::optional<KeyPress> press = ParseKey(c.name);
    // After this check both optionals are set or both are empty, so the skip below also guards the
    // reading of c.key.
    ASSERT_EQ(press.has_value(), c.key.has_value()) << c.name;
    if (!press) continue;
    EXPECT_EQ(press->key, *c.key) << c.name;
    EXPECT_EQ(press->digit, c.digit) << c.name;
  }
}

TEST_F(KeyboardTest, TabVisitsEveryPressableButtonOnceInReadingOrderThenTheBoardAndWraps) {
  std::vector<const SceneObject*> expected;
  for (const ScreenElement& element : ReadScreen(host_.scene())) {
    // One object can stand behind several elements of the screen. Only its first appearance
    // counts, since Tab stops once for each object.
    if (element.pressable &&
        std::find(expected.begin(), expected.end(), element.object) == expected.end()) {
      expected.push_back(element.object);
    }
  }
  // The board comes after the last button, so it is the final stop before the order wraps.
  expected.push_back(&hand_.boardObject());
  // Locked lessons cannot be pressed: they are no stop.
  EXPECT_EQ(std::count(expected.begin(), expected.end(), &host_.Object("Title/LessonButton1")), 0);

  std::vector<const SceneObject*> visited;
  for (size_t i = 0; i < expected.size(); ++i) {
    Press(Key::Tab);
    visited.push_back(focus());
  }
  EXPECT_EQ(visited, expected);
  // From the board, Tab wraps to the first button and BackTab returns. One more BackTab reaches
  // the last button, at size - 2 because the board holds size - 1.
  Press(Key::Tab);
  EXPECT_EQ(focus(), expected.front());
  Press(Key::BackTab);
  EXPECT_EQ(focus(), &hand_.boardObject());
  Press(Key::BackTab);
  EXPECT_EQ(focus(), expected[expected.size() - 2]);
}

// The screens that came after the lesson path: Tab stops at each of their pressable buttons once,
// and Escape leaves each by its own way out.
TEST_F(KeyboardTest, TheNewerScreensTakeTheKeysLikeTheOthers) {
  struct Case {
    const char* what;
    std::vector<const char*> taps;  // from the title
    const char* escapesTo;
  };
  const Case cases[] = {
      {"mental math's ladder", {"Title/AnzanButton"}, "Title"},
      {"a flash run's count-in",
       {"Title/AnzanButton", "AnzanLadder/TestButton"},
       "AnzanFlash/QuitConfirm"},
      {"the progress calendar", {"Title/ProgressButton"}, "Title"},
      {"the exams tab", {"Title/ProgressButton", "Progress/Tab3"}, "Title"},
      {"the review's start", {"Title/ReviewButton"}, "Title"},
  };
  ApplicationData& store = *host_.Object("AppData").GetComponent<ApplicationData>();
  for (int lesson = 0; lesson < 2; ++lesson) store.SetTestFinished(lesson);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts again from the title, so its taps don't depend on where the previous Escape
    // led.
    host_.Restart();
    host_.Step();
    for (const char* tap : c.taps) {
      host_.Tap(tap);
      host_.Step(30);
    }
    std::vector<const SceneObject*> pressable;
    for (const ScreenElement& element : ReadScreen(host_.scene())) {
      if (element.pressable &&
          std::find(pressable.begin(), pressable.end(), element.object) == pressable.end()) {
        pressable.push_back(element.object);
      }
    }
    // With an empty list the loops below would check nothing and still pass.
    ASSERT_FALSE(pressable.empty());
    std::vector<const SceneObject*> visited;
    for (size_t i = 0; i < pressable.size(); ++i) {
      Press(Key::Tab);
      // There are as many presses as buttons. If the board came among them, one button would be
      // left unvisited and its count below would be 0. The order of the stops is not checked here.
      if (focus() != &hand_.boardObject()) visited.push_back(focus());
    }
    for (const SceneObject* object : pressable) {
      EXPECT_EQ(std::count(visited.begin(), visited.end(), object), 1) << object->name();
    }
    EXPECT_TRUE(Press(Key::Escape));
    host_.Step(60);
    EXPECT_TRUE(host_.IsShown(c.escapesTo));
  }
}

TEST_F(KeyboardTest, TheRingIsDrawnRoundTheFocusedButton) {
  const size_t before = host_.scene().drawList().commands().size();
  // The count is compared exactly, so the focus may add nothing else to the list. No step follows
  // the press: the ring must already be in the list.
  Press(Key::Tab);
  // Two bands of four bars.
  EXPECT_EQ(host_.scene().drawList().commands().size(), before + 8);
}

// Drawn last, no neighbour's edge cuts into the ring; a window drawn over its button hides it.
TEST_F(KeyboardTest, TheRingLiesOverItsNeighboursAndUnderAWindowOverIt) {
  // Counts the visible bars of the inner band only. Alpha is not compared with the ring's own, so
  // a half-faded bar still counts and a fully transparent one does not.
  const auto rings = [&] {
    size_t count = 0;
    for (const DrawCommand& command : host_.scene().drawList().commands()) {
      const Color c = command.color;
      count += command.kind == DrawKind::Rect && c.a > 0.0f && c.r == FocusRing::kInner.r &&
               c.g == FocusRing::kInner.g && c.b == FocusRing::kInner.b;
    }
    return count;
  };
  for (int i = 0; i < 40 && focus() != &host_.Object("Title/LessonButton0"); ++i) Press(Key::Tab);
  const std::vector<DrawCommand>& commands = host_.scene().drawList().commands();
  // Keeps size() - 8 below from wrapping round, as it is unsigned.
  ASSERT_GE(commands.size(), 8u);
  for (size_t i = commands.size() - 8; i < commands.size(); ++i) {
    EXPECT_EQ(commands[i].kind, DrawKind::Rect) << "the ring's bars come last";
  }
  EXPECT_EQ(rings(), 4u);
  // Opening the window leaves the focus where it was; only the ring goes.
  host_.Tap("Title/SettingButton");
  host_.Step(60);
  EXPECT_EQ(focus(), &host_.Object("Title/LessonButton0"));
  EXPECT_EQ(rings(), 0u) << "the settings' backdrop lies over the title";
}

TEST_F(KeyboardTest, BoardKeysCountTheChosenRodOnlyThroughItsBeads) {
  struct Case {
    int start;
    Key key;
    int digit;
    int expected;
  };
  // 9 stays at 9 and 0 at 0, with no carry or borrow. A digit replaces the rod's value instead of
  // adding to it: 2 and then 8 gives 8.
  const Case cases[] = {
      {3, Key::Up, 0, 4},   {4, Key::Up, 0, 5},    {9, Key::Up, 0, 9},    {5, Key::Down, 0, 4},
      {0, Key::Down, 0, 0}, {2, Key::Digit, 8, 8}, {7, Key::Digit, 0, 0},
  };
  FocusBoard();
  // The choice starts at rod 0, so one Left takes it to rod 1, the tens.
  Press(Key::Left);
  for (const Case& c : cases) {
    // A start of 3 sets 36: the tens rod is under test and the 6 beside it must stay. A key counts
    // as handled even where the value can't change.
    hand_.SetValue(c.start * 10 + 6);
    EXPECT_TRUE(Press(c.key, c.digit));
    EXPECT_EQ(Rod(1), c.expected) << "from " << c.start;
    EXPECT_EQ(Rod(0), 6) << "the neighbour rod moved, from " << c.start;
  }
}

TEST_F(KeyboardTest, LeftAndRightChooseRodsAndStopAtTheEnds) {
  FocusBoard();
  EXPECT_EQ(driver_.focusedRod(), 0);
  Press(Key::Right);
  EXPECT_EQ(driver_.focusedRod(), 0);
  // Twenty presses are enough to run into the leftmost rod, where further ones have no effect.
  for (int i = 0; i < 20; ++i) Press(Key::Left);
  EXPECT_EQ(driver_.focusedRod(), hand_.ColumnCount() - 1);
  Press(Key::Digit, 3);
  EXPECT_EQ(hand_.Value(), 3 * static_cast<int>(std::pow(10, hand_.ColumnCount() - 1)));
}

TEST_F(KeyboardTest, KeysWithNothingToDoAreLeftToOthers) {
  EXPECT_FALSE(Press(Key::Enter)) << "nothing has the focus";
  EXPECT_FALSE(Press(Key::Up)) << "the board has no focus";
  EXPECT_FALSE(Press(Key::Escape)) << "the title has no × and no way out";
}

TEST_F(KeyboardTest, EscapeLeavesALessonMenuByItsExit) {
  host_.Tap("Title/LessonButton0");
  host_.Step(30);
  EXPECT_TRUE(Press(Key::Escape));
  host_.Step(30);
  EXPECT_TRUE(host_.IsShown("Title"));
}

TEST_F(KeyboardTest, TheAutomationNamesTheFocusAndRefusesUnknownKeys) {
  Automation automation(keys_);
  auto answer = ParseAnswer(automation.Execute("key Tab"));
  EXPECT_TRUE(answer.get<bool>("handled"));
  // The focus is given as an index into the "texts" of the screen answer, so the name is looked up
  // there.
  const int index = answer.get<int>("focus.text");
  const auto screen = ParseAnswer(automation.Execute("screen"));
  EXPECT_EQ(screen.get<int>("focus.text"), index);
  EXPECT_EQ(TextsOf(screen)[static_cast<size_t>(index)], "Progress");

  answer = ParseAnswer(automation.Execute("key F5"));
  EXPECT_NE(answer.get<std::string>("error").find("F5"), std::string::npos);
}

}  // namespace
}  // namespace zorvella
