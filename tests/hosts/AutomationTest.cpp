// The automation driver over a small scene of its own: what it reads off the screen, how it
// taps, drags, types and waits, and how it answers mistakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "hosts/AutomationAnswers.h"
#include "hosts/automate/Automation.h"
#include "hosts/automate/HeadlessAutomationHost.h"
#include "hosts/automate/ScreenReader.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/FadeGroup.h"
#include "platform/Image.h"
#include "platform/LabelButton.h"
#include "platform/Scene.h"
#include "platform/TextInput.h"
#include "platform/TextLabel.h"
#include "platform/TouchList.h"
#include "platform/Utf8.h"

namespace zorvella {
namespace {

using boost::property_tree::ptree;

// What the scene's buttons and touches did, kept across restarts.
struct Record {
  // Counts runs of BuildTestScene: 1 after the fixture is set up, 2 after a restart.
  int builds = 0;
  // Keyed by caption, so the two "Exit" buttons share one count. Reading a missing caption with []
  // adds a zero entry, so a test that checks for an empty map must not read counts that way first.
  std::map<std::string, int> clicks;
  // One for each frame the scene runs, which lets a test count frames without asking the host.
  int updates = 0;
  std::vector<Touch> touches;  // every touch of every frame, in reference units
};

// Copies each frame's touches into the Record. It holds only a reference, so the Record has to
// outlive every scene built on it.
class TouchRecorder : public Component {
 public:
  explicit TouchRecorder(Record& record) : record_(record) {}
  void Update(float) override {
    ++record_.updates;
    for (const Touch& touch : scene().touches().touches()) {
      Touch seen = touch;
      // Touches arrive in screen coordinates; the camera turns them into the units the scene is
      // laid out in. The change is made on a copy, so the touch other components see stays as it
      // was.
      seen.position = scene().camera().ScreenToWorldPoint(touch.position).xy();
      record_.touches.push_back(seen);
    }
  }

 private:
  Record& record_;
};

// The position is relative to the parent. The groups used as parents here are never moved, so the
// numbers can be read as places in the scene.
SceneObject& Place(SceneObject& parent, const std::string& name, Vector2 at) {
  SceneObject& object = parent.AddChild(name);
  object.transform().SetLocalPosition({at.x, at.y, 0});
  return object;
}

// Every label's object has the same name, "Label"; the tests tell them apart by their text.
TextLabel& AddLabel(SceneObject& parent, const std::string& text, Vector2 at, Vector2 size) {
  TextLabel& label = Place(parent, "Label", at).AddComponent<TextLabel>();
  label.size = size;
  label.SetText(text);
  return label;
}

// The caption also names the object. The listener copies it, because the parameter is gone by the
// time of a click, but refers to the record, which outlives the scene.
LabelButton& AddButton(SceneObject& parent, Record& record, const std::string& caption, Vector2 at,
                       Vector2 size = {240, 100}) {
  LabelButton& button = Place(parent, caption, at).AddComponent<LabelButton>();
  button.size = size;
  button.SetCaption(caption);
  button.onClick.AddListener([&record, caption] { ++record.clicks[caption]; });
  return button;
}

// Returns the group so that the caller changes just the one property its part of the scene is
// about.
FadeGroup& AddGroup(SceneObject& object) { return object.AddComponent<FadeGroup>(); }

// Positions are the engine's (y up); the screen reads top-down:
//   1200  "Drill"
//   1000  [Left]  [Right] (6 higher, the same row)
//    850  [Locked] in a group that is not interactable, [Open], both in a window at alpha 0.8
//    750  [Decor] in a group that lets touches through
//    650  [Under], covered by a blank touch target
//    560  "Twice" "Twice"
//    480  "Line one\nLine two"
//    420  a text with a quote, a backslash and Japanese
//    320  a text input with a placeholder
//    240  "Beneath" under an opaque panel, "Peeking" out of it, "Veiled" under a half-clear veil
//         and "Deep" under two veils that let 4 % through
//    150  [Exit], which quits the application, and a second [Exit] under a window's opaque card
// and texts no one sees: in an inactive window, a window at alpha 0.03, off the screen, empty,
// transparent.
void BuildTestScene(Scene& scene, Record& record) {
  ++record.builds;
  SceneObject& root = scene.root();
  root.AddChild("Recorder").AddComponent<TouchRecorder>(record);
  AddLabel(root, "Drill", {360, 1200}, {600, 80});
  AddButton(root, record, "Left", {200, 1000});
  AddButton(root, record, "Right", {520, 1006});

  SceneObject& menu = root.AddChild("Menu");
  AddGroup(menu).alpha = 0.8f;
  SceneObject& inner = menu.AddChild("Inner");
  // Only the nested group is switched off, so "Locked" cannot be pressed while "Open", in the
  // outer group, can. Both are drawn at the outer group's 0.8.
  AddGroup(inner).interactable = false;
  AddButton(inner, record, "Locked", {200, 850});
  AddButton(menu, record, "Open", {520, 850});

  SceneObject& decoration = root.AddChild("Decoration");
  AddGroup(decoration).blocksInput = false;
  AddButton(decoration, record, "Decor", {360, 750});

  AddButton(root, record, "Under", {200, 650}, {200, 80});
  // Added after "Under" and larger on all sides, 300 x 120 over 200 x 80 at the same centre, so it
  // takes every touch meant for the button. With alpha 0 it hides nothing: "Under" must still be
  // read, but as not pressable.
  Image& cover = Place(root, "Cover", {200, 650}).AddComponent<Image>();
  cover.size = {300, 120};
  cover.touchTarget = true;
  cover.color.a = 0.0f;

  AddLabel(root, "Twice", {450, 560}, {100, 40});
  AddLabel(root, "Twice", {600, 560}, {100, 40});
  AddLabel(root, "Line one\nLine two", {360, 480}, {400, 80});
  AddLabel(root, "Say \"hi\" \\ そろばん", {360, 420}, {600, 40});

  TextInput& input = Place(root, "Name", {360, 320}).AddComponent<TextInput>();
  input.size = {400, 80};
  input.placeholder = "Your name";

  LabelButton& exit = AddButton(root, record, "Exit", {360, 150});
  // A second listener beside the one that counts clicks, so this press is recorded and also quits.
  exit.onClick.AddListener([&scene] { scene.services().app->Quit(); });

  // These four texts and the second "Exit" are added before the panels, which therefore lie over
  // them. Moving the panels up would uncover the texts.
  AddLabel(root, "Beneath", {120, 240}, {100, 30});
  AddLabel(root, "Peeking", {300, 240}, {100, 30});
  AddLabel(root, "Veiled", {450, 240}, {100, 30});
  AddLabel(root, "Deep", {600, 240}, {100, 30});
  // Shares its caption with the button above. If its card did not hide it, "tap Exit" would find
  // two elements and fail as ambiguous.
  AddButton(root, record, "Exit", {600, 150}, {120, 60});
  // The panels are given no touch target; what they test is whether a text below can be seen.
  const auto panel = [&](Vector2 at, Vector2 size, float alpha, ImageShape shape) {
    Image& image = Place(root, "Panel", at).AddComponent<Image>();
    image.size = size;
    image.color.a = alpha;
    image.shape = shape;
  };
  // Spans x 40 to 330. "Beneath", 70 to 170, is wholly inside, while "Peeking", 250 to 350, has
  // its last 20 units free and still counts as visible.
  panel({185, 240}, {290, 60}, 1.0f, ImageShape::Rectangle);  // "Peeking" sticks out by 20
  panel({450, 240}, {140, 60}, 0.5f, ImageShape::Rectangle);
  // Each veil lets 0.2 through, so the two together leave 0.2 x 0.2 = 0.04 of "Deep". One alone
  // would leave 0.2, which is why the same panel is added twice.
  panel({600, 240}, {140, 60}, 0.8f, ImageShape::Rectangle);
  panel({600, 240}, {140, 60}, 0.8f, ImageShape::Rectangle);
  // Covers x 510 to 690, clear of the first "Exit", which ends at 480, so only the second one is
  // hidden.
  panel({600, 150}, {180, 100}, 1.0f, ImageShape::RoundedRectangle);

  // From here on, each text is unseen for a different reason, so a reader that misses one of the
  // checks lists exactly one text too many.
  SceneObject& hidden = root.AddChild("Hidden");
  hidden.SetActive(false);
  AddLabel(hidden, "Secret", {360, 900}, {200, 40});
  SceneObject& faded = root.AddChild("Faded");
  AddGroup(faded).alpha = 0.03f;
  AddLabel(faded, "Ghost", {360, 900}, {200, 40});
  // Spans x -500 to -300, entirely left of the screen's edge at 0.
  AddLabel(root, "Away", {-400, 600}, {200, 40});
  AddLabel(root, "", {360, 100}, {200, 40});
  // Here the text's own colour is transparent, not a group around it.
  AddLabel(root, "Clear", {360, 60}, {200, 40}).color.a = 0.0f;
}

// Sends command lines to the driver and checks the answers against the Record, which tells what
// really reached the scene.
class AutomationTest : public testing::Test {
 protected:
  AutomationTest() { host.Step(); }

  // Every answer read through here must also be valid JSON on a single line, since ParseAnswer
  // throws otherwise and the test fails.
  ptree Run(const std::string& line) { return ParseAnswer(automation.Execute(line)); }

  // The order of these members matters. The scene builder writes to the record, the adapter refers
  // to the host and the automation to the adapter, so each is built after what it uses and
  // destroyed before it.
  Record record;
  HeadlessHost host{[this](Scene& scene) { BuildTestScene(scene, record); }};
  HeadlessAutomationHost adapter{host};
  Automation automation{adapter};
};

TEST_F(AutomationTest, ScreenReadsVisibleTextsTopToBottomThenLeftToRight) {
  const ptree answer = Run("screen");
  ASSERT_TRUE(answer.get<bool>("ok"));
  // "Right" lies 6 units higher than "Left" yet follows it, because so small a difference still
  // makes one row. "Exit" appears once, as the second is covered.
  const std::vector<std::string> expected = {"Drill",
                                             "Left",
                                             "Right",
                                             "Locked",
                                             "Open",
                                             "Decor",
                                             "Under",
                                             "Twice",
                                             "Twice",
                                             "Line one\nLine two",
                                             "Say \"hi\" \\ そろばん",
                                             "Your name",
                                             "Peeking",
                                             "Veiled",
                                             "Exit"};
  EXPECT_EQ(TextsOf(answer), expected) << "a caption is listed once, as its button";
  // The property tree keeps values as text, so a JSON null comes back as the string "null".
  EXPECT_EQ(answer.get<std::string>("board"), "null") << "this scene has no abacus";
}

TEST_F(AutomationTest, ScreenTellsKindsPressabilityAndBoxesTopDown) {
  struct Expected {
    const char* kind;
    const char* pressable;  // "" for labels, which carry none
  };
  const std::map<std::string, Expected> table = {
      {"Drill", {"label", ""}},         {"Left", {"button", "true"}},
      {"Right", {"button", "true"}},    {"Locked", {"button", "false"}},  // group not interactable
      {"Open", {"button", "true"}},     {"Decor", {"button", "false"}},   // group lets touches by
      {"Under", {"button", "false"}},                                     // covered
      {"Your name", {"input", "true"}}, {"Exit", {"button", "true"}},
  };
  const ptree answer = Run("screen");
  for (const auto& [ignored, element] : answer.get_child("texts")) {
    const auto found = table.find(element.get<std::string>("text"));
    // Texts outside the table are passed over; their presence and order belong to the test above.
    if (found == table.end()) continue;
    SCOPED_TRACE(found->first);
    EXPECT_EQ(element.get<std::string>("kind"), found->second.kind);
    // The default "" stands for a missing key, so a label passes only when it carries no
    // "pressable" at all.
    EXPECT_EQ(element.get<std::string>("pressable", ""), found->second.pressable);
  }
  // Left is 240 x 100 around (200, 1000) in the engine: its top lies 1280 - 1050 from the top.
  for (const auto& [ignored, element] : answer.get_child("texts")) {
    if (element.get<std::string>("text") != "Left") continue;
    // The left edge is the centre less half the width: 200 - 120 = 80.
    EXPECT_EQ(element.get<float>("box.x"), 80.0f);
    EXPECT_EQ(element.get<float>("box.y"), 230.0f);
    EXPECT_EQ(element.get<float>("box.w"), 240.0f);
    EXPECT_EQ(element.get<float>("box.h"), 100.0f);
  }
}

TEST_F(AutomationTest, ATextFadingOutLeavesTheScreenBelowTheThreshold) {
  FadeGroup& menu = *host.Object("Menu").GetComponent<FadeGroup>();
  // Reads the screen directly, with no command and no frame in between, so a changed alpha has to
  // count at once.
  const auto shows = [&](const std::string& text) {
    const std::vector<ScreenElement> seen = ReadScreen(host.scene());
    return std::any_of(seen.begin(), seen.end(),
                       [&](const ScreenElement& element) { return element.text == text; });
  };
  menu.alpha = 0.2f;
  EXPECT_TRUE(shows("Open"));
  menu.alpha = 0.04f;
  EXPECT_FALSE(shows("Open"));
  EXPECT_FALSE(shows("Locked")) << "the group's alpha reaches the nested one";
}

TEST_F(AutomationTest, TapByTextPressesThroughTheNormalInputPath) {
  // The answer gives the point touched, top-down: "Left" has its centre at 1000 in the engine, and
  // 1280 - 1000 = 280.
  ptree answer = Run("tap Left");
  EXPECT_TRUE(answer.get<bool>("ok"));
  EXPECT_EQ(answer.get<float>("x"), 200.0f);
  EXPECT_EQ(answer.get<float>("y"), 280.0f);
  // The click is already counted when the answer comes back, so a tap runs the frames it needs by
  // itself.
  EXPECT_EQ(record.clicks["Left"], 1);

  // A person can tap what cannot be pressed; nothing happens, and the answer says why.
  answer = Run("tap Locked");
  EXPECT_EQ(answer.get<std::string>("pressable"), "false");
  Run("tap Under");
  Run("tap Decor");
  EXPECT_EQ(record.clicks["Locked"] + record.clicks["Under"] + record.clicks["Decor"], 0);

  // Multi-line and escaped texts are given as JSON strings; the bare rest of a line is exact.
  EXPECT_EQ(Run("tap Line one").count("error"), 1u);
  // In a raw string, \n is a backslash and an n; the command's own JSON reading turns it into the
  // line break of the label.
  EXPECT_TRUE(Run(R"(tap "Line one\nLine two")").get<bool>("ok"));
  EXPECT_TRUE(Run(R"(tap "Say \"hi\" \\ \u305d\u308d\u3070\u3093")").get<bool>("ok"));
  EXPECT_TRUE(Run("tap   Open  ").get<bool>("ok")) << "surrounding blanks are no part of it";
  EXPECT_EQ(record.clicks["Open"], 1);
}

TEST_F(AutomationTest, AnUnknownOrSharedTextIsAnErrorNamingTheCandidates) {
  ptree answer = Run("tap Twice");
  EXPECT_NE(answer.get<std::string>("error").find("2 visible elements"), std::string::npos);
  EXPECT_EQ(TextsOf(answer, "candidates"), (std::vector<std::string>{"Twice", "Twice"}));

  for (const char* covered : {"tap Beneath", "tap Deep"}) {
    SCOPED_TRACE(covered);
    EXPECT_NE(Run(covered).get<std::string>("error").find("no visible element"), std::string::npos)
        << "a text under an opaque panel is not seen";
  }

  // "Secret" is in the scene but its window is inactive, so for the driver it does not exist.
  answer = Run("tap Secret");
  EXPECT_NE(answer.get<std::string>("error").find("Secret"), std::string::npos);
  // The screen is read after the failed tap; the lists can only agree if that tap changed nothing.
  EXPECT_EQ(TextsOf(answer, "candidates"), TextsOf(Run("screen")))
      << "an unknown text lists what can be seen";
  // The record is never cleared in this test, so this covers the ambiguous and the covered texts
  // as well.
  EXPECT_TRUE(record.touches.empty()) << "a failed tap touches nothing";
}

TEST_F(AutomationTest, PointsAreTopDownReferenceUnits) {
  // 1280 - 274 = 1006, the centre of "Right".
  EXPECT_TRUE(Run("tap 520 274").get<bool>("ok"));
  EXPECT_EQ(record.clicks["Right"], 1);

  // Drops the touches of the tap above, so that front and back below are the drag's first and
  // last.
  record.touches.clear();
  const ptree answer = Run("drag 100 100 300 500 0.25");
  // 0.25 s x 60 = 15 moves, plus one frame each for putting the finger down and lifting it.
  EXPECT_EQ(answer.get<int>("frames"), 17) << "down, 15 moves at 60 Hz, up";
  ASSERT_GE(record.touches.size(), 3u);
  EXPECT_EQ(record.touches.front().phase, TouchPhase::Began);
  // Flipped to the engine's upward y: 1280 - 100 = 1180 here, and 1280 - 500 = 780 at the end.
  EXPECT_EQ(record.touches.front().position, (Vector2{100, 1180}));
  EXPECT_EQ(record.touches.back().phase, TouchPhase::Ended);
  EXPECT_EQ(record.touches.back().position, (Vector2{300, 780}));
  const auto moves = std::count_if(record.touches.begin(), record.touches.end(),
                                   [](const Touch& t) { return t.phase == TouchPhase::Moved; });
  EXPECT_EQ(moves, 15);
}

TEST_F(AutomationTest, TypeGoesToTheFocusedInput) {
  EXPECT_NE(Run("type Kenta").get<std::string>("error").find("focus"), std::string::npos);
  // An empty input is found by its placeholder, and the tap gives it the focus that typing needs.
  Run("tap Your name");
  ptree answer = Run("type Kenta");
  EXPECT_EQ(answer.get<std::string>("text"), "Kenta");
  // Typing adds to what is there. The quoted form keeps the leading blank, which a bare argument
  // would lose.
  answer = Run(R"(type " \"K\"")");
  EXPECT_EQ(answer.get<std::string>("text"), "Kenta \"K\"");
  answer = Run("screen");
  for (const auto& [ignored, element] : answer.get_child("texts")) {
    if (element.get<std::string>("kind") != "input") continue;
    EXPECT_EQ(element.get<std::string>("text"), "Kenta \"K\"");
    EXPECT_TRUE(element.get<bool>("focused"));
    // Once the input holds text, the key is left out altogether, not set to false.
    EXPECT_FALSE(element.get_optional<bool>("placeholder"));
  }
}

TEST_F(AutomationTest, WaitStepsFramesAtSixtyHertz) {
  // The fixture has already run a frame, so the count is taken as a difference. The 30 at the end
  // also shows that "wait 0" ran none.
  const int before = record.updates;
  EXPECT_EQ(Run("wait 0.5").get<int>("frames"), 30);
  EXPECT_EQ(Run("wait 0").get<int>("frames"), 0);
  EXPECT_EQ(record.updates - before, 30);
}

TEST_F(AutomationTest, BadCommandsAnswerAnErrorAndTheSessionGoesOn) {
  // Each line must be refused as a whole. The one with "extra" names a real button, for instance,
  // and still may not press it.
  const std::vector<std::string> lines = {
      "",
      "   ",
      "bogus",
      "SCREEN",
      "screen now",
      "tap",
      R"(tap "unclosed)",
      R"(tap "bad \q escape")",
      R"(tap "lone \ud800 surrogate")",
      R"(tap "Left" extra)",
      "drag 1 2 3 4",
      "drag 1 2 3 4 x",
      "drag 1 2 3 4 -1",
      "drag 1 2 3 4 nan",
      "wait",
      "wait soon",
      "wait -1",
      "wait 100000",
      "wait 1 2",
      "board",
      "board 12x",
      "board 1.5",
      "board 5",  // this scene has no abacus
      "type",
      "shot",
      "shot picture.jpg",
      "shot /tmp/picture.png",  // the headless host draws nothing
      "restart now",
      "quit please",
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    const ptree answer = Run(line);
    EXPECT_FALSE(answer.get<std::string>("error").empty());
    EXPECT_FALSE(answer.get_optional<bool>("ok"));
  }
  EXPECT_FALSE(automation.finished());
  // Nothing here reads a count with [], so an empty map means that no button was clicked.
  EXPECT_TRUE(record.clicks.empty());
  EXPECT_TRUE(Run("screen").get<bool>("ok"));
}

// The lines hold a lone byte above ASCII, a three-byte character cut short, an encoded surrogate
// and an overlong form, both bare and inside quotes.
TEST_F(AutomationTest, EveryAnswerIsUtf8WhateverBytesTheLineHolds) {
  const auto isUtf8 = [](const std::string& text) {
    for (size_t at = 0; at < text.size();) {
      // DecodeUtf8 moves `at` past the character it read, which is what ends the loop.
      if (!DecodeUtf8(text, at)) return false;
    }
    return true;
  };
  // Each echoes its bad bytes: a text not found, an unknown command, a number that is none.
  for (const std::string line : {"tap Caf\xE9", "\xE9\xE9", "tap \"Caf\xE9\"", "board 1\xFF",
                                 "tap \xE3\x81", "tap \xED\xA0\x80 \xC0\xAF"}) {
    SCOPED_TRACE(line);
    // Kept as raw text and not sent through Run, because the bytes themselves are checked before
    // the JSON is.
    const std::string answer = automation.Execute(line);
    EXPECT_TRUE(isUtf8(answer)) << answer;
    EXPECT_NE(answer.find("\xEF\xBF\xBD"), std::string::npos)
        << "the bad bytes are echoed as U+FFFD";
    EXPECT_FALSE(ParseAnswer(answer).get<std::string>("error").empty());
  }
}

TEST_F(AutomationTest, RestartBuildsTheApplicationAgain) {
  // Gives the input the focus first, so that the check after the restart has something to find
  // missing.
  Run("tap Your name");
  EXPECT_TRUE(Run("restart").get<bool>("ok"));
  EXPECT_EQ(record.builds, 2);
  const ptree answer = Run("screen");
  for (const auto& [ignored, element] : answer.get_child("texts")) {
    if (element.get<std::string>("kind") == "input") {
      EXPECT_FALSE(element.get<bool>("focused"));
    }
  }
  // The record is kept across the restart, so a count of 1 comes from a button of the second
  // build.
  Run("tap Left");
  EXPECT_EQ(record.clicks["Left"], 1) << "the new scene is the one tapped";
}

TEST_F(AutomationTest, QuitEndsTheSession) {
  EXPECT_TRUE(Run("quit").get<bool>("ok"));
  EXPECT_TRUE(automation.finished());
}

TEST_F(AutomationTest, TheApplicationQuittingEndsTheSession) {
  // Only the uncovered "Exit" is visible, so its text is enough. The tap itself succeeds, and the
  // same answer reports that the application has quit.
  const ptree answer = Run("tap Exit");
  EXPECT_TRUE(answer.get<bool>("ok"));
  EXPECT_TRUE(answer.get<bool>("quit"));
  EXPECT_TRUE(automation.finished());
}

}  // namespace
}  // namespace zorvella
