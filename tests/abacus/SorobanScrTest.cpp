/*
 * Presses, drags and releases an object with one finger, and checks that it follows in y alone and
 * stops following after the release.
 */
#include <gtest/gtest.h>

#include "abacus/SorobanScr.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/BoxCollider.h"

namespace zorvella {
namespace {

TEST(SorobanScrTest, DragsItsObjectVerticallyWithoutLimitWhilePressed) {
  HeadlessHost host{[](Scene& scene) {
    SceneObject& object = scene.root().AddChild("Scroller");
    object.transform().SetLocalPosition({360.0f, 600.0f, 0.0f});
    object.AddComponent<BoxCollider>().size = {200.0f, 200.0f, 10.0f};
    object.AddComponent<SorobanScr>();
  }};
  SceneObject& object = host.Object("Scroller");
  host.TouchDown(0, {400.0f, 620.0f});
  host.Step();
  EXPECT_TRUE(object.GetComponent<SorobanScr>()->IsPushed());
  host.TouchMove(0, {300.0f, 2000.0f});  // sideways and far off the screen: y only, unclamped
  host.Step();
  // The finger landed at y 620, 20 above the object's 600, and that offset is kept: 2000 - 20 =
  // 1980.
  EXPECT_EQ(object.transform().position(), (Vector3{360.0f, 1980.0f, 0.0f}));
  host.TouchUp(0, {300.0f, 2000.0f});
  host.Step();
  EXPECT_FALSE(object.GetComponent<SorobanScr>()->IsPushed());
  // Were the drag still running, this move would bring the object to y 80.
  host.TouchMove(0, {300.0f, 100.0f});
  host.Step();
  EXPECT_EQ(object.transform().position(), (Vector3{360.0f, 1980.0f, 0.0f}));
}

}  // namespace
}  // namespace zorvella
