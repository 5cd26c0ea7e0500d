/*
 * Checks that the sound switch and the volume reach the host's sound output and come back from the
 * stored preferences after a restart. Every test gets its own host with the application scene,
 * stepped once before the body runs. Cues are counted by clearing the output's record, working the
 * board and reading how many were played. Before a restart the output is forced to a known level,
 * so what it held earlier cannot pass for a loaded preference.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ApplicationData.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/FileSystem.h"
#include "platform/Toggle.h"
#include "scene/ApplicationScene.h"
#include "support/BoardDriver.h"

namespace zorvella {
namespace {

constexpr const char* kToggle = "SettingWindow/SoundToggle";

class SoundPreferenceTest : public ::testing::Test {
 protected:
  SoundPreferenceTest() { host.Step(); }

  Toggle& toggle() { return *host.Object(kToggle).GetComponent<Toggle>(); }
  ApplicationData& store() { return *host.Object("AppData").GetComponent<ApplicationData>(); }

  void OpenSettings() {
    host.Tap("Title/SettingButton");
    host.Step(30);
  }

  // A bead moved and a button tapped: what a person hears most.
  int CuesOfAMoveAndATap() {
    // Cues of earlier taps, such as those in the settings, must be dropped first, or the expected
    // count of 0 would fail.
    host.sound().Clear();
    BoardDriver(host).SetValue(3);
    host.Tap("BoardTools/SweepButton");
    host.Step(30);
    return static_cast<int>(host.sound().played().size());
  }

  // The application starting again on a device whose output is as a new one's.
  void RestartOnAFreshDevice() {
    host.sound().SetLevel(true, 80);
    host.Restart();
    host.Step();
  }

  HeadlessHost host{BuildApplicationScene};
};

TEST_F(SoundPreferenceTest, TheToggleSilencesEveryCueAndTheChoiceSurvivesARestart) {
  EXPECT_TRUE(host.sound().on());
  EXPECT_GT(CuesOfAMoveAndATap(), 1);
  OpenSettings();
  EXPECT_TRUE(toggle().isOn());
  host.Tap(kToggle);
  EXPECT_FALSE(toggle().isOn());
  EXPECT_FALSE(host.sound().on());
  host.Tap("SettingWindow/ExitWithSaveButton");
  host.Step(30);
  EXPECT_FALSE(store().GetSoundOn());
  EXPECT_EQ(CuesOfAMoveAndATap(), 0);

  RestartOnAFreshDevice();
  EXPECT_FALSE(host.sound().on());
  EXPECT_FALSE(toggle().isOn());
  EXPECT_EQ(CuesOfAMoveAndATap(), 0);

  OpenSettings();
  host.Tap(kToggle);
  host.Tap("SettingWindow/ExitWithSaveButton");
  RestartOnAFreshDevice();
  EXPECT_TRUE(host.sound().on());
  EXPECT_GT(CuesOfAMoveAndATap(), 1);
}

TEST_F(SoundPreferenceTest, TheSavedVolumeReachesTheOutputAndADamagedFileSoundsAsNew) {
  // 35 differs from the 80 that RestartOnAFreshDevice puts on the output, so reading 35 afterwards
  // proves the stored value was applied.
  store().SetSoundVolume(35);
  RestartOnAFreshDevice();
  EXPECT_EQ(host.sound().volume(), 35);

  ASSERT_TRUE(host.files().ReplaceFile(host.dataDir() + ApplicationData::PREFERENCE_FILE, "<Pref"));
  // Off and 5 are unlike the expected on and 80, so the start itself has to set the defaults.
  host.sound().SetLevel(false, 5);
  host.Restart();
  host.Step();
  EXPECT_TRUE(host.sound().on());
  EXPECT_EQ(host.sound().volume(), 80);
  EXPECT_TRUE(toggle().isOn());
}

}  // namespace
}  // namespace zorvella
