#include <gtest/gtest.h>

#include "hosts/automate/HeadlessAutomationHost.h"
#include "hosts/automate/ScreenSignature.h"
#include "hosts/automate/SorobanHand.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Scene.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

// The fingerprint the page rebuilds its accessible tree by: it changes with what the screen
// lists and with nothing else, so that a drag costs no rebuild until the read-out changes.
TEST(ScreenSignatureTest, ChangesWithTheListedScreenOnlyNotWithBeadsOnTheirWay) {
  HeadlessHost host(BuildApplicationScene);
  HeadlessAutomationHost automation(host);
  SorobanHand hand(automation);
  host.Step(30);
  const uint64_t title = ScreenSignature(host.scene());
  host.Step();
  EXPECT_EQ(ScreenSignature(host.scene()), title) << "a still screen";

  hand.Press(0, hand.OneBeadPoint(0, 0));
  hand.MoveBy(0, hand.OneBeadTravel(0, 0) * 0.3f);
  EXPECT_EQ(ScreenSignature(host.scene()), title) << "a bead halfway, the value unchanged";
  hand.MoveBy(0, hand.OneBeadTravel(0, 0));
  hand.Lift(0);
  host.Step(30);
  const uint64_t one = ScreenSignature(host.scene());
  EXPECT_NE(one, title) << "the read-out shows 1";

  host.scene().SetKeyboardFocus(&host.Object("Title/SettingButton"), {{100, 100}, {80, 80}});
  host.Step();
  EXPECT_NE(ScreenSignature(host.scene()), one) << "the keyboard's focus moved";

  host.Tap("Title/SettingButton");
  host.Step(30);
  EXPECT_NE(ScreenSignature(host.scene()), one) << "another window";
}

}  // namespace
}  // namespace zorvella
