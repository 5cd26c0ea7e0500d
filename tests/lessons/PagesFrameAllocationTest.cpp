// This file counts the allocations of the whole test program (AllocationCounter.h); only the
// frames it measures are compared.
#include <gtest/gtest.h>

#include "hosts/headless/AllocationCounter.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ShapeRenderer.h"
#include "scene/ApplicationScene.h"
#include "scene/ExplanationPagesBuilder.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

// A page with four figures and a try-it check, drawn and checked every frame.
TEST(ExplanationPagesFrames, AShownPageAllocatesNothingOnceWarm) {
  std::vector<SceneObject*> pages;
  HeadlessHost host([&](Scene& scene) {
    BuildApplicationScene(scene);
    auto material = scene.Find("Soroban/Frame")->GetComponent<ShapeRenderer>()->material;
    SceneObject& window = ui::AddWindow(scene.root(), "Explain");
    pages =
        BuildExplanationPages(window, 5, true, ui::Box(30.0f, 620.0f, 660.0f, 530.0f), material);
  });
  host.Step(4);
  const long long before = AllocationCount();
  host.Step(30);
  EXPECT_EQ(AllocationCount() - before, 0);
}

}  // namespace
}  // namespace zorvella
