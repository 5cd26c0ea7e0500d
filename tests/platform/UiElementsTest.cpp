/*
 * Drives buttons, a slider, text inputs, labels and a toggle through a headless host, as a player
 * would. Taps, touches and typing go in, and the checks read component state, recorded
 * notifications and the draw list. The fixture builds one scene whose listeners append to its own
 * counters and vectors, so a test can tell both the resulting value and how often it was reported.
 * Touches and typed text are followed by a stepped frame before anything is checked, while the
 * result of a tap is read straight away. The label and toggle tests build small scenes of their
 * own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "hosts/headless/HeadlessHost.h"
#include "platform/Button.h"
#include "platform/LabelButton.h"
#include "platform/Slider.h"
#include "platform/TextInput.h"
#include "platform/TextLabel.h"
#include "platform/Toggle.h"

namespace zorvella {
namespace {

// Sets the local position at depth 0. Each caller passes a direct child of the root, so the
// numbers match the coordinates the touches use.
void Place(SceneObject& object, Vector2 at) {
  object.transform().SetLocalPosition({at.x, at.y, 0});
}

// A caption button, a slider from 0 to 10 spanning x 160..560 and a name field, one above the
// other.
class UiElementsTest : public ::testing::Test {
 protected:
  // The pointers and counters have default initialisers, which run in declaration order before
  // host_ is built. Were host_ declared earlier, those initialisers would run after the builder
  // and set the pointers back to null.
  UiElementsTest()
      : host_([this](Scene& scene) {
          SceneObject& start = scene.root().AddChild("Start");
          Place(start, {360, 1000});
          button_ = &start.AddComponent<LabelButton>();
          button_->size = {300, 100};
          button_->SetCaption("スタート");
          button_->onClick.AddListener([this] { ++clicks_; });

          SceneObject& slider = scene.root().AddChild("Slider");
          Place(slider, {360, 700});
          slider_ = &slider.AddComponent<Slider>();
          slider_->size = {400, 60};
          slider_->maxValue = 10;
          slider_->onValueChanged.AddListener([this](float v) { values_.push_back(v); });

          SceneObject& name = scene.root().AddChild("Name");
          Place(name, {360, 400});
          input_ = &name.AddComponent<TextInput>();
          input_->size = {400, 80};
          input_->onValueChanged.AddListener([this](const std::string& t) { edits_.push_back(t); });
          input_->onEndEdit.AddListener([this](const std::string& t) { ended_.push_back(t); });
        }) {}

  // The scene owns these components, so the pointers are good only while their objects live. A
  // test that destroys "Name" must not touch input_ afterwards.
  LabelButton* button_ = nullptr;
  Slider* slider_ = nullptr;
  TextInput* input_ = nullptr;
  int clicks_ = 0;
  // One entry for each notification, in order, so a missing, repeated or extra report shows as
  // well as a wrong value.
  std::vector<float> values_;
  std::vector<std::string> edits_;
  std::vector<std::string> ended_;
  HeadlessHost host_;  // last: its builder fills the members above
};

TEST_F(UiElementsTest, ACaptionButtonShowsItsSceneCaptionAndItsLabelNeverTakesTheTap) {
  EXPECT_EQ(host_.Text("Start"), "スタート");
  // Asserted first because the second tap below finds the caption by this path.
  ASSERT_NE(host_.scene().root().Find("Start/Caption"), nullptr);
  host_.Tap("Start");
  host_.Tap("Start/Caption");  // the caption's centre is the button's
  EXPECT_EQ(clicks_, 2);
}

// SetCaption stores the new text at once, so caption() already returns it, but the text on screen
// stays the old one until Refresh copies it over.
TEST_F(UiElementsTest, ACaptionChangesOnlyWhenTheButtonIsRefreshed) {
  button_->SetCaption("Start");
  EXPECT_EQ(host_.Text("Start"), "スタート");
  EXPECT_EQ(button_->caption(), "Start");
  button_->Refresh();
  EXPECT_EQ(host_.Text("Start"), "Start");
}

TEST_F(UiElementsTest, AButtonLooksPressedWhileHeldAndDisabledWhenNotInteractable) {
  // Steps a frame first, so the colour belongs to the current state and not to the last one drawn.
  // The button is known by a rectangle centred exactly where the fixture placed it; if none is
  // found, the failure is recorded and a default colour lets the test go on.
  auto buttonColour = [&] {
    host_.Step();
    for (const DrawCommand& command : host_.drawList().commands()) {
      if (command.kind == DrawKind::Rect && command.box.center == Vector2{360, 1000}) {
        return command.color;
      }
    }
    ADD_FAILURE() << "the button drew nothing";
    return Color{};
  };
  const Color normal = buttonColour();
  EXPECT_EQ(normal, button_->color);
  host_.TouchDown(0, {360, 1000});
  EXPECT_FLOAT_EQ(buttonColour().r, 0.78f);
  EXPECT_TRUE(button_->pressed());
  host_.TouchUp(0, {360, 1000});
  EXPECT_EQ(buttonColour(), normal);
  EXPECT_FALSE(button_->pressed());
  button_->interactable = false;
  EXPECT_FLOAT_EQ(buttonColour().a, 0.5f);
}

TEST_F(UiElementsTest, AThrowingClickListenerIsLoggedAndTheOthersStillRun) {
  button_->onClick.AddListener([] { throw std::runtime_error("no window"); });
  host_.Tap("Start");
  EXPECT_EQ(clicks_, 1);
  host_.Tap("Start");
  EXPECT_EQ(clicks_, 2);
  // Two taps make two throws and one log entry for each. The entry names the event and the object
  // and carries the exception's own text.
  ASSERT_EQ(host_.log().size(), 2u);
  EXPECT_NE(host_.log()[0].message.find("OnPointerClick of 'Start'"), std::string::npos);
  EXPECT_NE(host_.log()[0].message.find("no window"), std::string::npos);
}

TEST_F(UiElementsTest, ASliderFollowsTheFingerThatHoldsItAndClampsBeyondItsEnds) {
  host_.TouchDown(0, {260, 700});  // a quarter of the way
  host_.Step();
  EXPECT_FLOAT_EQ(slider_->value(), 2.5f);
  host_.TouchMove(0, {460, 300});  // off the slider, still held: three quarters
  host_.Step();
  EXPECT_FLOAT_EQ(slider_->value(), 7.5f);
  host_.TouchMove(0, {900, 300});
  host_.Step();
  host_.TouchMove(0, {950, 300});  // no change past the end: no notification
  host_.Step();
  host_.TouchUp(0, {950, 300});
  host_.Step();
  EXPECT_EQ(values_, (std::vector<float>{2.5f, 7.5f, 10.0f}));
}

// The knob, as wide as the slider is high, stands half beyond either end at its extremes: the
// touches there are the slider's too, and no farther.
TEST_F(UiElementsTest, ASliderTakesTheTouchesOnItsKnobBeyondEitherEnd) {
  // The slider is 60 high, so half the knob is 30 and touches count from x 130 to 590. This holds
  // wherever the knob stands at the time: every case begins with it in the middle, at 5.
  struct Case {
    float x;
    float value;
  };
  const Case cases[] = {
      {135.0f, 0.0f},                   // left of the track, on the knob at 0
      {131.0f, 0.0f},                   // just inside its edge
      {585.0f, 10.0f},                  // right of the track, on the knob at 10
      {589.0f, 10.0f}, {125.0f, 5.0f},  // beyond the knob: not the slider's
      {595.0f, 5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // Puts the value back to 5 so that a touch the slider ignores is seen as an unchanged 5.
    // Without this, the cases beyond the knob would find the 10 or 0 left by the case before.
    slider_->SetValueWithoutNotify(5.0f);
    host_.TouchDown(0, {c.x, 700});
    host_.Step();
    host_.TouchUp(0, {c.x, 700});
    host_.Step();
    EXPECT_FLOAT_EQ(slider_->value(), c.value);
  }
}

TEST_F(UiElementsTest, SliderValuesFromCodeAndItsOptions) {
  slider_->SetValueWithoutNotify(4);
  EXPECT_TRUE(values_.empty());
  slider_->SetValue(4);  // unchanged: silent
  // Clamped to 0 before it is reported, so the listener gets 0 and not -3. It is the only entry,
  // since neither call with 4 notifies.
  slider_->SetValue(-3);
  EXPECT_EQ(values_, std::vector<float>{0.0f});
  EXPECT_FLOAT_EQ(slider_->value(), 0.0f);

  slider_->wholeNumbers = true;
  slider_->SetValue(6.6f);
  EXPECT_FLOAT_EQ(slider_->value(), 7.0f);

  slider_->interactable = false;
  // Were the slider interactable, the drag would end at (500 - 160) / 400 of the range, 8.5 before
  // rounding. The value has to stay at the 7 set above.
  host_.Drag(0, {200, 700}, {500, 700}, 2);
  EXPECT_FLOAT_EQ(slider_->value(), 7.0f);
}

TEST_F(UiElementsTest, ATextInputTakesTypingOnlyWhileFocused) {
  // Typing without focus is dropped, not kept for later: after the tap the text begins with what
  // is typed next.
  host_.TypeText("lost");
  host_.Step();
  EXPECT_EQ(input_->text(), "");

  host_.Tap("Name");
  EXPECT_TRUE(input_->focused());
  host_.TypeText("そろ");
  // Text still being composed is held apart from text() and is not reported as an edit. It is only
  // drawn, joined to the committed text in one command.
  host_.ComposeText("ばん");
  host_.Step();
  EXPECT_EQ(input_->text(), "そろ");
  EXPECT_EQ(input_->composition(), "ばん");
  bool drawn = false;
  for (const DrawCommand& command : host_.drawList().commands()) {
    drawn = drawn || (command.kind == DrawKind::Text && command.text == "そろばん");
  }
  EXPECT_TRUE(drawn) << "the composition shows after the text";

  // Commits the composed kana, then takes one whole character off, three bytes in UTF-8. Both
  // happen before the same step, yet edits_ holds "そろばん" and "そろば" as separate reports.
  host_.TypeText("ばん");
  host_.PressBackspace();
  host_.Step();
  EXPECT_EQ(input_->text(), "そろば");
  host_.PressEnter();
  host_.Step();
  EXPECT_FALSE(input_->focused());
  EXPECT_EQ(edits_, (std::vector<std::string>{"そろ", "そろばん", "そろば"}));
  EXPECT_EQ(ended_, std::vector<std::string>{"そろば"});
}

TEST_F(UiElementsTest, ATouchElsewhereEndsTheEditing) {
  host_.Tap("Name");
  host_.Tap("Start");
  EXPECT_FALSE(input_->focused());
  // The end is reported even though nothing was typed. The tap that ends the editing also reaches
  // the button, so it counts as a click too.
  EXPECT_EQ(ended_, std::vector<std::string>{""});
  EXPECT_EQ(clicks_, 1);
}

TEST_F(UiElementsTest, TheFocusedInputIsFoundWhileFocusedAndNotOnceItEndsOrIsDestroyed) {
  const SceneObject& root = host_.scene().root();
  EXPECT_EQ(TextInput::FocusedIn(root), nullptr);
  host_.Tap("Name");
  EXPECT_EQ(TextInput::FocusedIn(root), input_);
  host_.Object("Name").SetActive(false);
  EXPECT_EQ(TextInput::FocusedIn(root), nullptr) << "only active objects count";
  host_.Object("Name").SetActive(true);
  host_.PressEnter();
  host_.Step();
  EXPECT_EQ(TextInput::FocusedIn(root), nullptr);

  // A focused input that goes with its object leaves the others findable.
  host_.Tap("Name");
  // From here on input_ dangles, so the rest of the test works with the new input only. The new
  // one takes the same place, and the search has to find it after its tap.
  host_.scene().Destroy(host_.Object("Name"));
  host_.Step();
  EXPECT_EQ(TextInput::FocusedIn(root), nullptr);
  TextInput& other = host_.scene().root().AddChild("Other").AddComponent<TextInput>();
  other.size = {400, 80};
  Place(host_.Object("Other"), {360, 400});
  host_.Step();
  host_.Tap("Other");
  EXPECT_EQ(TextInput::FocusedIn(root), &other);
}

// The limit of 4 is filled by "ab" and the surrogate pair of the emoji, 2 + 2. The "c" is then
// dropped without a report. SetText cuts to the same limit and does notify, while
// SetTextWithoutNotify leaves edits_ at three entries.
TEST_F(UiElementsTest, TheCharacterLimitCountsUtf16Units) {
  input_->characterLimit = 4;
  host_.Tap("Name");
  host_.TypeText("ab");
  host_.TypeText("😀");  // two units
  host_.TypeText("c");  // no room left
  host_.Step();
  EXPECT_EQ(input_->text(), "ab😀");
  input_->SetText("abcdef");
  EXPECT_EQ(input_->text(), "abcd");
  input_->SetTextWithoutNotify("");
  EXPECT_EQ(edits_, (std::vector<std::string>{"ab", "ab😀", "abcd"}));
}

TEST_F(UiElementsTest, AFocusedTextInputBlinksACaretThatEveryEditBringsBack) {
  // Reads the frame already drawn and steps none itself. The optional tells a missing caret from a
  // caret on an empty field, which returns an empty string.
  const auto caret = [this]() -> std::optional<std::string> {
    for (const DrawCommand& command : host_.drawList().commands()) {
      if (command.kind == DrawKind::Text && command.caret) return std::string(command.text);
    }
    return std::nullopt;
  };
  EXPECT_EQ(caret(), std::nullopt);
  host_.Tap("Name");
  EXPECT_EQ(caret(), "");  // an empty field shows its caret alone
  host_.Step(30);          // half a second: the caret's off phase
  EXPECT_EQ(caret(), std::nullopt);
  // Typed during the off phase: the caret shows on the very next frame, so an edit restarts the
  // blink instead of waiting for the phase to end.
  host_.TypeText("Ann");
  host_.Step();
  EXPECT_EQ(caret(), "Ann");
  host_.Step(65);  // on again after a whole blink
  EXPECT_EQ(caret(), "Ann");
  host_.PressEnter();
  host_.Step();
  EXPECT_EQ(caret(), std::nullopt);
}

TEST(TextLabelTest, AProblemsMinusIsDrawnAsAMinusSignAndReadAsWritten) {
  struct Case {
    std::string text;
    std::string drawn;
  };
  const std::vector<Case> cases = {
      {"3\n-5\n", "3\n\u22125\n"},
      {"12\n-3\n-40\n", "12\n\u22123\n\u221240\n"},
      {"7\n", "7\n"},
      {"", ""},
  };
  HeadlessHost host([](Scene& scene) {
    auto& label = scene.root().AddChild("Rows").AddComponent<TextLabel>();
    label.minusSign = true;
  });
  auto& label = *host.Object("Rows").GetComponent<TextLabel>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    label.SetText(c.text);
    host.Step();
    EXPECT_EQ(label.text(), c.text);
    // Starts empty for each case, so the empty text passes whether the label draws no text command
    // or an empty one.
    std::string drawn;
    for (const DrawCommand& command : host.drawList().commands()) {
      if (command.kind == DrawKind::Text) drawn = command.text;
    }
    EXPECT_EQ(drawn, c.drawn);
  }
}

// A typed name is drawn as written; the scene's texts take their marks as the learner chose.
TEST(TextLabelTest, ALabelDrawsItsMarksAsTheSceneShowsReadingsOrAsWrittenWhenTyped) {
  struct Case {
    bool literal;
    bool readingsShown;
    TextMarks drawn;
  };
  const std::vector<Case> cases = {
      {false, true, TextMarks::Readings},
      {false, false, TextMarks::Bases},
      {true, true, TextMarks::Literal},
      {true, false, TextMarks::Literal},
  };
  HeadlessHost host([](Scene& scene) {
    scene.root().AddChild("Name").AddComponent<TextLabel>().SetText("{a|b}");
  });
  auto& label = *host.Object("Name").GetComponent<TextLabel>();
  // The text is set once, before the loop, so a change of either flag has to reach the next frame
  // without another SetText. A literal label ignores the scene's choice.
  for (const Case& c : cases) {
    label.literal = c.literal;
    host.scene().SetReadingsShown(c.readingsShown);
    host.Step();
    ASSERT_EQ(host.drawList().commands().size(), 1u);
    EXPECT_EQ(host.drawList().commands()[0].marks, c.drawn) << c.literal << c.readingsShown;
  }
}

TEST(ToggleTest, ATapTurnsItOverAndReportsItUnlessItCannotBePressed) {
  // Declared before the host so that it outlives the listener that writes to it.
  std::vector<bool> reported;
  HeadlessHost host([&reported](Scene& scene) {
    SceneObject& object = scene.root().AddChild("Switch");
    Place(object, {360, 640});
    auto& button = object.AddComponent<Button>();
    button.size = {140, 70};
    SceneObject& mark = object.AddChild("Check");
    auto& toggle = object.AddComponent<Toggle>();
    toggle.Checkmark = &mark;
    // The tap reaches the toggle only through this listener: the click calls Flip, which changes
    // the state, shows or hides the check and reports the new value.
    button.onClick.AddListener([&toggle] { toggle.Flip(); });
    toggle.onValueChanged.AddListener([&reported](bool on) { reported.push_back(on); });
  });
  auto& toggle = *host.Object("Switch").GetComponent<Toggle>();
  SceneObject& mark = host.Object("Switch/Check");
  host.Step();
  EXPECT_FALSE(mark.activeSelf()) << "the check shows only while on";
  host.Tap("Switch");
  EXPECT_TRUE(mark.activeSelf());
  host.Tap("Switch");
  EXPECT_EQ(reported, (std::vector<bool>{true, false}));
  // The silent setter still moves the check mark at once, but adds no report. It leaves the toggle
  // on, so the ignored tap at the end would show as an off.
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(mark.activeSelf());
  EXPECT_EQ(reported.size(), 2u);
  host.Object("Switch").GetComponent<Button>()->interactable = false;
  host.Tap("Switch");
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(reported.size(), 2u);
}

}  // namespace
}  // namespace zorvella
