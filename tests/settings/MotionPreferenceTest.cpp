#include <gtest/gtest.h>

#include "core/TimedFade.h"
#include "hosts/headless/HeadlessHost.h"
#include "lessons/TitleWindow.h"
#include "platform/Scene.h"
#include "platform/Toggle.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

constexpr const char* kToggle = "SettingWindow/MotionToggle";

bool SwitchOn(HeadlessHost& host) { return host.Object(kToggle).GetComponent<Toggle>()->isOn(); }

// Frames until the title, asked to come back, has finished its fade in.
int FramesToShowTitle(HeadlessHost& host) {
  host.Object("Title").GetComponent<TitleWindow>()->EnableWindowCb();
  int frames = 0;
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
    scene.SetReducedMotion(true);
    BuildApplicationScene(scene);
  });
  host.Step();
  EXPECT_TRUE(host.scene().reducedMotion());
  EXPECT_TRUE(SwitchOn(host));
}

}  // namespace
}  // namespace zorvella
