// This file counts the allocations of the whole test program (AllocationCounter.h); only the
// test below reads the count.

#include <gtest/gtest.h>

#include "hosts/headless/AllocationCounter.h"
#include "hosts/headless/DemoScene.h"
#include "hosts/headless/HeadlessHost.h"

namespace zorvella {
namespace {

TEST(FrameAllocationTest, ASteadyFrameOfABusySceneAllocatesNothing) {
  HeadlessHost host([](Scene& scene) { BuildDemoScene(scene); });
  int objects = 0;
  auto count = [&](auto& self, const SceneObject& object) -> void {
    ++objects;
    for (int i = 0; i < object.childCount(); ++i) self(self, *object.child(i));
  };
  count(count, host.scene().root());
  EXPECT_EQ(objects - 1, DemoSceneObjectCount({}));  // the root is no object of the scene's

  // A finger holds the slider and moves every frame; labels, fills and fades change.
  host.TouchDown(0, {100, 80});
  host.Step(30);
  for (int frame = 0; frame < 30; ++frame) {
    host.TouchMove(0, {100.0f + 15.0f * static_cast<float>(frame), 80});
    host.Step();
  }
  const long long before = AllocationCount();
  for (int frame = 0; frame < 120; ++frame) {
    host.TouchMove(0, {550.0f - 3.0f * static_cast<float>(frame), 80});
    host.Step();
  }
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_GT(host.drawList().commands().size(), 500u);
  EXPECT_TRUE(host.log().empty());
}

}  // namespace
}  // namespace zorvella
