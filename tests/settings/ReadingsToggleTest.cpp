/*
 * Follows one switch from tap to screen to disk and back: the readings must appear or vanish in
 * the drawn text commands, the choice must land in the preference file, and a restart must restore
 * it. The setting file is compared as a whole to show it stays untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ApplicationData.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/FileSystem.h"
#include "platform/Scene.h"
#include "platform/Toggle.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

constexpr const char* kToggle = "SettingWindow/ReadingsToggle";

std::string FileText(HeadlessHost& host, const char* file) {
  std::string text;
  host.files().ReadFile(host.dataDir() + file, text);
  return text;
}

// Whether the last frame's texts were drawn with their readings; every text command agrees.
bool TextsDrawReadings(HeadlessHost& host) {
  int shown = 0;
  int hidden = 0;
  for (const DrawCommand& command : host.drawList().commands()) {
    if (command.kind != DrawKind::Text) continue;
    (command.marks == TextMarks::Readings ? shown : hidden)++;
  }
  // A mix of marked and unmarked text fails here; a frame with no text passes and returns false.
  EXPECT_TRUE(shown == 0 || hidden == 0) << shown << " with readings, " << hidden << " without";
  return shown > 0;
}

TEST(ReadingsToggleTest, TheLearnersChoiceIsSeenAtOnceAndKeptInThePreferencesAfterARestart) {
  HeadlessHost host(BuildApplicationScene);
  host.Step();
  const std::string settings = FileText(host, ApplicationData::SETTING_FILE);
  EXPECT_TRUE(host.scene().readingsShown()) << "on for a new learner";
  EXPECT_TRUE(TextsDrawReadings(host));
  host.Tap("Title/SettingButton");
  host.Step(30);
  EXPECT_TRUE(host.Object(kToggle).GetComponent<Toggle>()->isOn());

  // The switch starts on, so three taps give off, on, off. Ending off leaves a choice that differs
  // from the default, so the restart can prove it was kept.
  for (const bool shown : {false, true, false}) {
    SCOPED_TRACE(shown ? "turned on" : "turned off");
    host.Tap(kToggle);
    // The draw list holds the last frame, so a step is needed after the tap.
    host.Step();
    EXPECT_EQ(TextsDrawReadings(host), shown);
  }
  host.Tap("SettingWindow/ExitWithSaveButton");
  EXPECT_NE(FileText(host, ApplicationData::PREFERENCE_FILE).find("<furigana>false"),
            std::string::npos);
  // The abacus's look is unchanged, and so is its file.
  EXPECT_EQ(FileText(host, ApplicationData::SETTING_FILE), settings);
  host.Restart();
  host.Step();
  EXPECT_FALSE(host.scene().readingsShown());
  EXPECT_FALSE(TextsDrawReadings(host));
  EXPECT_FALSE(host.Object(kToggle).GetComponent<Toggle>()->isOn());
}

}  // namespace
}  // namespace zorvella
