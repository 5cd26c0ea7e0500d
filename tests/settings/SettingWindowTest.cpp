/*
 * Exercises the settings window, which edits the size, position and colour of the abacus, in a
 * scene with the board and the store but not the whole application. Taps and drags change the
 * edited values and the board previews them; saving writes them to ApplicationData, and leaving
 * without saving brings the stored look back. SetUp starts a host before each test, and the
 * board's untouched scale and position are measured then as the base for later comparisons. Tests
 * that plant stored values restart the host so that the window loads them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Button.h"
#include "platform/FileSystem.h"
#include "platform/Material.h"
#include "platform/ShapeRenderer.h"
#include "platform/Slider.h"
#include "settings/SettingWindow.h"
#include "support/BoardDriver.h"
#include "support/WindowsScene.h"

namespace zorvella {
namespace {

constexpr const char* kWindow = "SettingWindow";
constexpr Color kDefault = Color32{142, 35, 5, 255}.ToColor();

class SettingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  // Replaces the host, so references taken from the earlier one end here. Tests call it again to
  // begin a case with a new host or in another language.
  void Start(SystemLanguage language = SystemLanguage::English) {
    HeadlessHost::Options options;
    options.language = language;
    host = std::make_unique<HeadlessHost>(BuildTimeAttackAndSettingsScene, options);
    host->Step();
    Measure();
  }
  // The application starting again on the same data folder.
  void Restart() {
    // Does not measure again on purpose: with a saved size of 6 the board would already stand at
    // 0.6 of its scene scale, and comparing against that would hide an error.
    host->Restart();
    host->Step();
  }
  void Measure() {
    orgScale = host->Object("Soroban").transform().localScale();
    orgPosi = host->Object("Soroban").transform().localPosition();
  }

  SettingWindow& window() { return *host->Object(kWindow).GetComponent<SettingWindow>(); }
  ApplicationData& store() { return *host->Object("AppData").GetComponent<ApplicationData>(); }
  Material& material() { return *window().SorobanMaterial; }
  Vector3 scale() { return host->Object("Soroban").transform().localScale(); }
  Vector3 position() { return host->Object("Soroban").transform().localPosition(); }
  bool On(const char* button) {
    return host->Object(std::string(kWindow) + "/" + button).GetComponent<Button>()->interactable;
  }
  // Goes through the host's touch path and not the handler, so a disabled button gets the tap and
  // must ignore it.
  void Tap(const char* button, int times = 1) {
    for (int i = 0; i < times; ++i) host->Tap(std::string(kWindow) + "/" + button);
  }
  Slider& slider(const char* name) {
    return *host->Object(std::string(kWindow) + "/" + name).GetComponent<Slider>();
  }
  // Drags a slider's handle to `value` with a finger, as a user does.
  void DragSlider(const char* name, float value) {
    const std::string path = std::string(kWindow) + "/" + name;
    const Rect box = slider(name).WorldRect();
    const float left = box.center.x - box.size.x * 0.5f;
    // The drag has to begin on the handle, which stands at the slider's normalized value along the
    // box. With a left edge at 100 and a width of 200, going from 0.25 to 0.9 runs from x 150 to x
    // 280.
    const Vector2 from = {left + box.size.x * slider(name).normalizedValue(), box.center.y};
    host->Drag(0, from, {left + box.size.x * value, box.center.y});
  }
  std::string SettingFile() {
    std::string text;
    host->files().ReadFile(host->dataDir() + ApplicationData::SETTING_FILE, text);
    return text;
  }

  std::unique_ptr<HeadlessHost> host;
  Vector3 orgScale;
  Vector3 orgPosi;
};

TEST_F(SettingWindowTest, AFirstStartKeepsTheSceneBoardWithTheDefaultColour) {
  EXPECT_FALSE(host->IsShown(kWindow));
  EXPECT_EQ(scale(), orgScale);
  EXPECT_EQ(material().color, kDefault);
  EXPECT_FLOAT_EQ(slider("RSlider").value(), kDefault.r);
  EXPECT_FLOAT_EQ(slider("BSlider").value(), kDefault.b);
  // A new board has size 10, the top of the range, so it can only be made smaller.
  EXPECT_FALSE(On("SizeUpButton"));
  EXPECT_TRUE(On("SizeDownButton"));
  window().EnableWindow();
  EXPECT_TRUE(host->IsShown(kWindow));
  EXPECT_TRUE(On("PosiRightButton"));
  EXPECT_TRUE(On("PosiLeftButton"));
  EXPECT_EQ(host->Text(std::string(kWindow) + "/TitleText"), "Settines");
  EXPECT_EQ(host->Text(std::string(kWindow) + "/ExitWithSaveButton"), "Save & Exit");
}

TEST_F(SettingWindowTest, TheButtonsStopAtTheEndsOfTheirRanges) {
  struct Case {
    const char* button;
    int taps;
    int scale;
    int posi;
    std::vector<std::pair<const char*, bool>> states;
  };
  // Sizes are in tenths and go from 5 to 10, one per tap. Positions go from -100 to 100, ten per
  // tap. Four taps on SizeDownButton give 6, shown as 0.6 of the scene's scale, and three on
  // PosiLeftButton give -30.
  const Case cases[] = {
      {"SizeDownButton", 4, 6, 0, {{"SizeDownButton", true}, {"SizeUpButton", true}}},
      {"SizeDownButton", 5, 5, 0, {{"SizeDownButton", false}, {"SizeUpButton", true}}},
      {"SizeDownButton", 7, 5, 0, {{"SizeDownButton", false}}},  // taps on a disabled button
      {"PosiRightButton", 10, 10, 100, {{"PosiRightButton", false}, {"PosiLeftButton", true}}},
      {"PosiLeftButton", 10, 10, -100, {{"PosiLeftButton", false}, {"PosiRightButton", true}}},
      {"PosiLeftButton", 3, 10, -30, {{"PosiLeftButton", true}, {"PosiRightButton", true}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.button) + " x" + std::to_string(test.taps));
    Start();
    window().EnableWindow();
    Tap(test.button, test.taps);
    EXPECT_EQ(window().EditedScale(), test.scale);
    EXPECT_EQ(window().EditedPosi(), test.posi);
    for (const auto& [button, on] : test.states) EXPECT_EQ(On(button), on) << button;
    // The preview follows at once.
    EXPECT_FLOAT_EQ(scale().x, orgScale.x * static_cast<float>(test.scale) / 10.0f);
    // The offset is added to the board's own x and is not scaled with its size; y must stay
    // exactly as it was.
    EXPECT_FLOAT_EQ(position().x, orgPosi.x + static_cast<float>(test.posi));
    EXPECT_EQ(position().y, orgPosi.y);
  }
}

TEST_F(SettingWindowTest, ExitBringsBackTheSavedLookAndWritesNothing) {
  // Position -20 and size 8 differ from the scene's 0 and 10, so an Exit that merely went back to
  // the defaults would fail.
  store().SetSorobanParam(-20, 8, {0.1f, 0.2f, 0.3f, 1.0f});
  // Taken after the store has written and before any edit, so the comparison at the end catches
  // any write made by editing or leaving.
  const std::string saved = SettingFile();
  window().EnableWindow();
  Tap("SizeDownButton", 2);
  Tap("PosiRightButton", 5);
  DragSlider("GSlider", 0.9f);
  // The tolerance allows for where the finger lands; the saved colour is compared exactly further
  // down.
  EXPECT_NEAR(material().color.g, 0.9f, 0.02f);
  EXPECT_EQ(material().color.a, 1.0f);  // any slider change makes the colour opaque
  Tap("ExitButton");
  EXPECT_FALSE(host->IsShown(kWindow));
  EXPECT_EQ(window().EditedScale(), 8);
  EXPECT_FLOAT_EQ(scale().x, orgScale.x * 0.8f);
  EXPECT_FLOAT_EQ(position().x, orgPosi.x - 20.0f);
  EXPECT_EQ(material().color, (Color{0.1f, 0.2f, 0.3f, 1.0f}));
  EXPECT_FLOAT_EQ(slider("GSlider").value(), 0.2f);
  EXPECT_EQ(SettingFile(), saved);
}

TEST_F(SettingWindowTest, DefaultChangesOnlyThePreviewAndSaveKeepsIt) {
  // All three stored values differ from the defaults, so the default button has something to
  // change in each.
  store().SetSorobanParam(50, 6, {0.1f, 0.2f, 0.3f, 0.5f});
  Restart();
  window().EnableWindow();
  Tap("DefaultSettingButton");
  EXPECT_EQ(scale(), orgScale);
  EXPECT_EQ(position(), orgPosi);
  EXPECT_EQ(material().color, kDefault);
  EXPECT_FALSE(On("SizeUpButton"));
  EXPECT_TRUE(On("SizeDownButton"));
  EXPECT_TRUE(On("PosiRightButton") && On("PosiLeftButton"));
  EXPECT_EQ(store().GetSorobanScale(), 6);  // nothing saved yet
  // From here the store must hold the defaults, which shows that saving takes the previewed values
  // and not those loaded at the start.
  Tap("ExitWithSaveButton");
  EXPECT_FALSE(host->IsShown(kWindow));
  EXPECT_EQ(store().GetSorobanPosi(), 0);
  EXPECT_EQ(store().GetSorobanScale(), 10);
  EXPECT_EQ(store().GetSorobanColor(), kDefault);
}

TEST_F(SettingWindowTest, SavedValuesNoButtonCouldMakeAreBroughtIntoRangeBeforeTheyShow) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    int posi;
    int scale;
    Color saved;
    int usedPosi;
    int usedScale;
    Color used;
  };
  // A colour channel that is not a number takes the default's channel, and one outside 0 to 1 goes
  // to the nearer end, so 2.0 becomes 1. Position 150 becomes 100 and -37 becomes -40, a multiple
  // of ten the buttons can reach. Size 12 becomes 10 and 3 becomes 5.
  const Case cases[] = {
      {0, 10, {nan, 0.5f, nan, 1.0f}, 0, 10, {kDefault.r, 0.5f, kDefault.b, 1.0f}},
      {0, 10, {-0.5f, 2.0f, 0.25f, 7.0f}, 0, 10, {0.0f, 1.0f, 0.25f, 1.0f}},
      {150, 12, {0.1f, 0.1f, 0.1f, nan}, 100, 10, {0.1f, 0.1f, 0.1f, 1.0f}},
      {-37, 3, {0.1f, 0.1f, 0.1f, 1.0f}, -40, 5, {0.1f, 0.1f, 0.1f, 1.0f}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.posi) + ", " + std::to_string(test.scale));
    store().SetSorobanParam(test.posi, test.scale, test.saved);
    Restart();
    // Would fail if a NaN got through, since NaN compares unequal to everything.
    EXPECT_EQ(material().color, test.used);
    EXPECT_FLOAT_EQ(slider("RSlider").value(), test.used.r);
    EXPECT_FLOAT_EQ(slider("GSlider").value(), test.used.g);
    EXPECT_FLOAT_EQ(position().x, orgPosi.x + static_cast<float>(test.usedPosi));
    window().EnableWindow();
    EXPECT_EQ(window().EditedScale(), test.usedScale);
    EXPECT_EQ(window().EditedPosi(), test.usedPosi);
    // From a clamped value the buttons still reach the ends and stop there.
    Tap("PosiRightButton", 25);
    // The lowest start is -40, which needs 14 taps to reach 100, so 25 taps go past the end in
    // every case.
    EXPECT_EQ(window().EditedPosi(), 100);
    Tap("SizeUpButton", 10);
    EXPECT_EQ(window().EditedScale(), 10);
    // Every case has at least one value that must be corrected, so a warning is due each time.
    bool warned = false;
    for (const LogEntry& entry : host->log()) warned = warned || entry.level == LogLevel::Warning;
    EXPECT_TRUE(warned);
  }
}

TEST_F(SettingWindowTest, TheSettingsLeaveTheBoardInSightAndTakeNoTouchMeantForIt) {
  window().EnableWindow();
  host->Step();
  // Every element of the window stands above the board's top line.
  SceneObject& root = host->Object(kWindow);
  // A lambda cannot name itself, so it is passed in as its first argument. The written return type
  // is needed because the recursive call comes before one could be deduced. Objects without a
  // widget are not measured, but their children still are.
  auto check = [&](auto& self, const SceneObject& object) -> void {
    if (const auto* widget = object.GetComponent<Widget>()) {
      const Rect box = widget->WorldRect();
      // The board's top line is at 470, with half a unit allowed for rounding, and the screen ends
      // at 1280.
      EXPECT_GE(box.center.y - box.size.y * 0.5f, 470.0f - 0.5f) << object.Path();
      EXPECT_LE(box.center.y + box.size.y * 0.5f, 1280.0f) << object.Path();
    }
    for (int i = 0; i < object.childCount(); ++i) self(self, *object.child(i));
  };
  check(check, root);
  BoardDriver board(*host);
  // The window is still open here, so reading the value back shows that its elements do not catch
  // the touches.
  board.SetValue(4321);
  EXPECT_EQ(board.Value(), 4321);
}

// Every bead can be dragged where it is drawn, whatever size and position the board was given,
// and the units column stays on the screen.
TEST_F(SettingWindowTest, BeadsDragWhereTheyAreDrawnAtEverySizeAndPosition) {
  struct Case {
    int downs;
    const char* side;
    int taps;
  };
  // Covers the smallest board at both ends of its travel, the full-size board at the right end,
  // and size 7 at -40 in between.
  for (const Case& test : {Case{5, "PosiRightButton", 10}, Case{5, "PosiLeftButton", 10},
                           Case{0, "PosiRightButton", 10}, Case{3, "PosiLeftButton", 4}}) {
    SCOPED_TRACE(std::to_string(test.downs) + " " + test.side);
    Start();
    window().EnableWindow();
    Tap("SizeDownButton", test.downs);
    Tap(test.side, test.taps);
    Tap("ExitWithSaveButton");
    host->Step();
    BoardDriver board(*host);
    for (int column = 0; column < board.ColumnCount(); ++column) {
      const Vector2 point = board.FiveBeadPoint(column);
      // The margin of 46 shrinks with the board, so at size 5 a bead's point needs half the
      // distance from the edges that it needs at full size. The screen is 720 wide.
      EXPECT_GT(point.x - 46.0f * scale().x, 0.0f) << column;
      EXPECT_LT(point.x + 46.0f * scale().x, 720.0f) << column;
    }
    board.SetValue(99999);  // every bead of every column moves
    EXPECT_EQ(board.Value(), 99999);
    // Starting from 99999, two columns must go back to zero and three must drop to 5, so beads are
    // dragged back as well as forward.
    board.SetValue(50505);
    EXPECT_EQ(board.Value(), 50505);
  }
}

TEST_F(SettingWindowTest, JapaneseTextsStayAsTheSceneGivesThem) {
  // The language is fixed when a host is made, so the English host from SetUp has to be replaced.
  Start(SystemLanguage::Japanese);
  // The zero-width space is part of the expected text, so the comparison fails if it is dropped.
  EXPECT_EQ(host->Text(std::string(kWindow) + "/TitleText"), "そろばんの\u200b{設定|せってい}");
  EXPECT_EQ(host->Text(std::string(kWindow) + "/ExitWithSaveButton"), "{保存|ほぞん}する");
}

}  // namespace
}  // namespace zorvella
