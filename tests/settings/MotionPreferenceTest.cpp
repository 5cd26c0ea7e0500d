/*
 * Drives a headless application to check where reduced motion comes from: the learner's switch in
 * the settings, a system wish present when the scene is built, and a wish that changes later. Fade
 * length is measured in stepped frames, so the effect is tested as well as the flag.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ApplicationData.h"
#include "core/TimedFade.h"
#include "hosts/headless/HeadlessHost.h"
#include "lessons/TitleWindow.h"
#include "platform/Scene.h"
#include "platform/Toggle.h"
#include "scene/ApplicationScene.h"
#include "settings/MotionPreference.h"

namespace zorvella {
namespace {

constexpr const char* kToggle = "SettingWindow/MotionToggle";

bool SwitchOn(HeadlessHost& host) { return host.Object(kToggle).GetComponent<Toggle>()->isOn(); }

// Frames until the title, asked to come back, has finished its fade in.
int FramesToShowTitle(HeadlessHost& host) {
  host.Object("Title").GetComponent<TitleWindow>()->EnableWindowCb();
  int frames = 0;
  // The cap of 600 frames keeps a fade that does not end from hanging the test.
  while (host.Object("Title").GetComponent<TitleWindow>()->fade().isChanging && frames < 600) {
    host.Step();
    ++frames;
  }
  return frames;
}

TEST(MotionPreferenceTest, TurningItOnShortensTheFades) {
  HeadlessHost host(BuildApplicationScene);
  host.Step();
  EXPECT_FALSE(host.scene().reducedMotion()) << "off for a new learner";
  const int usual = FramesToShowTitle(host);
  host.Tap("Title/SettingButton");
  host.Step(30);
  EXPECT_FALSE(SwitchOn(host));
  host.Tap(kToggle);
  host.Tap("SettingWindow/ExitWithSaveButton");
  EXPECT_TRUE(host.scene().reducedMotion());
  EXPECT_LT(FramesToShowTitle(host), usual);
}

TEST(MotionPreferenceTest, ASystemThatAsksForLessMotionStartsTheSwitchOn) {
  HeadlessHost host([](Scene& scene) {
    // Set before the scene is built, so that the switch can start from the wish.
    scene.SetReducedMotion(true);
    BuildApplicationScene(scene);
  });
  host.Step();
  EXPECT_TRUE(host.scene().reducedMotion());
  EXPECT_TRUE(SwitchOn(host));
}

// A system that changes its wish while the application runs: less motion while it or the
// learner's kept choice asks for it.
TEST(MotionPreferenceTest, TheSystemsWishChangedWhileRunningLeavesTheLearnersChoiceStanding) {
  struct Case {
    bool kept;
    bool asks;
    bool reduced;
  };
  // The expected value is kept || asks, over all four combinations.
  const Case cases[] = {
      {false, false, false}, {false, true, true}, {true, false, true}, {true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kept ? "kept on" : "kept off") + (c.asks ? ", asks" : ", no wish"));
    HeadlessHost host(BuildApplicationScene);
    host.Step();
    host.Object("AppData").GetComponent<ApplicationData>()->SetReducedMotion(c.kept);
    host.Restart();
    host.Step();
    MotionPreference& motion = *MotionPreference::Find(host.scene());
    // Passing the opposite first makes the second call a real change: with asks false, less motion
    // is requested and then withdrawn, and a kept choice must survive that.
    motion.SetSystemAsks(!c.asks);
    motion.SetSystemAsks(c.asks);
    EXPECT_EQ(host.scene().reducedMotion(), c.reduced);
    EXPECT_EQ(SwitchOn(host), c.reduced);
  }
}

}  // namespace
}  // namespace zorvella
