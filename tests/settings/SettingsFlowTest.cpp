/*
 * Runs the settings window through the headless host, from the title and back, and compares the
 * abacus, the switches and the files before and after. Changes are previewed while the window is
 * open; the two exits decide whether they are kept or undone. A restart separates what was stored
 * from what was merely in memory. The title must be showing before the window is opened, and the
 * window before its controls are used.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ApplicationData.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/FileSystem.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "scene/ApplicationScene.h"
#include "settings/SettingWindow.h"
#include "support/BoardDriver.h"

namespace zorvella {
namespace {

constexpr const char* kWindow = "SettingWindow";

void OpenSettings(HeadlessHost& host) {
  host.Tap("Title/SettingButton");
  // Thirty frames give the title time to leave before both windows are checked.
  host.Step(30);
  EXPECT_TRUE(host.IsShown(kWindow));
  EXPECT_FALSE(host.IsShown("Title"));
}

void Tap(HeadlessHost& host, const char* button, int times = 1) {
  for (int i = 0; i < times; ++i) host.Tap(std::string(kWindow) + "/" + button);
}

// Drags the slider's handle from where it is to the far left.
void DragToLeftEnd(HeadlessHost& host, const char* name) {
  const Slider& slider = *host.Object(std::string(kWindow) + "/" + name).GetComponent<Slider>();
  const Rect box = slider.WorldRect();
  const float left = box.center.x - box.size.x * 0.5f;
  // The grab point is the left edge plus the width times the value: a box 200 wide at 0.25 is
  // grabbed 50 from its left. Letting go 20 past the edge reaches the minimum without depending on
  // an exact hit.
  host.Drag(0, {left + box.size.x * slider.normalizedValue(), box.center.y},
            {left - 20.0f, box.center.y});
}

std::string SettingFile(HeadlessHost& host) {
  std::string text;
  host.files().ReadFile(host.dataDir() + ApplicationData::SETTING_FILE, text);
  return text;
}

std::string PreferenceFile(HeadlessHost& host) {
  std::string text;
  host.files().ReadFile(host.dataDir() + ApplicationData::PREFERENCE_FILE, text);
  return text;
}

TEST(SettingsFlowTest, ASavedLookIsThereAfterARestartAndTheBeadsStillDrag) {
  HeadlessHost host(BuildApplicationScene);
  host.Step();
  const Vector3 scale = host.Object("Soroban").transform().localScale();
  const Vector3 position = host.Object("Soroban").transform().localPosition();
  OpenSettings(host);
  Tap(host, "SizeDownButton", 5);
  Tap(host, "PosiRightButton", 10);
  DragToLeftEnd(host, "RSlider");
  Tap(host, "ExitWithSaveButton");
  EXPECT_FALSE(host.IsShown(kWindow));
  host.Step(30);
  EXPECT_TRUE(host.IsShown("Title"));

  host.Restart();
  host.Step();
  // Looked up again after the restart instead of reusing an object from before it.
  const Transform& board = host.Object("Soroban").transform();
  // Five taps down halve the scale, a tenth of the first size per tap, and ten taps right move the
  // board by 100, 10 per tap.
  EXPECT_FLOAT_EQ(board.localScale().x, scale.x * 0.5f);
  EXPECT_FLOAT_EQ(board.localPosition().x, position.x + 100.0f);
  const Color color = host.Object(kWindow).GetComponent<SettingWindow>()->SorobanMaterial->color;
  EXPECT_EQ(color.r, 0.0f);
  EXPECT_EQ(color.a, 1.0f);
  // Setting a value on the shrunk, shifted board shows that drags still land on the beads.
  BoardDriver beads(host);
  beads.SetValue(98765);
  EXPECT_EQ(beads.Value(), 98765);
}

TEST(SettingsFlowTest, ExitAfterChangesRestoresTheSavedLookAndWritesNothing) {
  HeadlessHost host(BuildApplicationScene);
  host.Step();
  const std::string saved = SettingFile(host);
  // This reference stays in use across the exit, since this test does not restart, so the later
  // reads see the restored board.
  const Transform& board = host.Object("Soroban").transform();
  const Vector3 scale = board.localScale();
  const Vector3 position = board.localPosition();
  const Color color = host.Object(kWindow).GetComponent<SettingWindow>()->SorobanMaterial->color;
  OpenSettings(host);
  Tap(host, "SizeDownButton", 3);
  Tap(host, "PosiLeftButton", 4);
  DragToLeftEnd(host, "BSlider");
  Tap(host, "ExitButton");
  host.Step(30);
  EXPECT_TRUE(host.IsShown("Title"));
  EXPECT_EQ(board.localScale(), scale);
  EXPECT_EQ(board.localPosition(), position);
  EXPECT_EQ(host.Object(kWindow).GetComponent<SettingWindow>()->SorobanMaterial->color, color);
  EXPECT_EQ(SettingFile(host), saved);
}

// Every switch of the window follows the abacus's look: turned, it is seen at once; "Exit"
// undoes it and stores nothing; "Save & Exit" keeps it in the preferences.
TEST(SettingsFlowTest, EverySwitchIsPreviewedAtOnceUndoneByExitAndKeptBySave) {
  struct Case {
    const char* toggle;
    bool (*effect)(HeadlessHost&);  // what the learner sees or hears of it, as at first
    bool startsOn;
  };
  // The motion effect is negated so that, like the others, it is true at first and false after one
  // tap, though its switch starts off.
  const Case cases[] = {
      {"ReadingsToggle", [](HeadlessHost& host) { return host.scene().readingsShown(); }, true},
      {"SoundToggle", [](HeadlessHost& host) { return host.sound().on(); }, true},
      {"MotionToggle", [](HeadlessHost& host) { return !host.scene().reducedMotion(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggle);
    HeadlessHost host(BuildApplicationScene);
    host.Step();
    const std::string path = std::string(kWindow) + "/" + c.toggle;
    // Looks the switch up on each call, so it also works after the restart.
    const auto shown = [&] { return host.Object(path).GetComponent<Toggle>()->isOn(); };
    const std::string preferences = PreferenceFile(host);
    ASSERT_TRUE(c.effect(host));

    OpenSettings(host);
    host.Tap(path);
    EXPECT_FALSE(c.effect(host)) << "seen at once";
    EXPECT_EQ(shown(), !c.startsOn);
    Tap(host, "ExitButton");
    host.Step(30);
    EXPECT_TRUE(c.effect(host)) << "undone by Exit";
    EXPECT_EQ(PreferenceFile(host), preferences);
    // Reopening shows that the switch itself went back, not just its effect.
    OpenSettings(host);
    EXPECT_EQ(shown(), c.startsOn);

    host.Tap(path);
    Tap(host, "ExitWithSaveButton");
    host.Step(30);
    EXPECT_FALSE(c.effect(host));
    EXPECT_NE(PreferenceFile(host), preferences);
    // Without this, silence left over from before the restart could pass for a stored choice.
    host.sound().SetLevel(true, 80);  // a device's output as a new one's
    host.Restart();
    host.Step();
    EXPECT_FALSE(c.effect(host)) << "kept by Save & Exit";
    EXPECT_EQ(shown(), !c.startsOn);
  }
}

}  // namespace
}  // namespace zorvella
