// Counts every allocation of this test program, so a test can show that a steady frame makes
// none. Replacing the global operator new is program-wide; the count is only read here.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "hosts/headless/DemoScene.h"
#include "hosts/headless/HeadlessHost.h"

namespace {
long long allocationCount = 0;
}  // namespace

// g++ cannot tell that these replacements pair malloc with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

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
  const long long before = allocationCount;
  for (int frame = 0; frame < 120; ++frame) {
    host.TouchMove(0, {550.0f - 3.0f * static_cast<float>(frame), 80});
    host.Step();
  }
  EXPECT_EQ(allocationCount - before, 0);
  EXPECT_GT(host.drawList().commands().size(), 500u);
  EXPECT_TRUE(host.log().empty());
}

}  // namespace
}  // namespace zorvella
