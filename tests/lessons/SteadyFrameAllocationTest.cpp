// This file counts the allocations of the whole test program (AllocationCounter.h); only the
// frames stepped between two readings are measured.
#include "LessonFlow.h"
#include "hosts/headless/AllocationCounter.h"
#include "platform/ShapeRenderer.h"
#include "scene/ApplicationScene.h"
#include "scene/ExplanationPagesBuilder.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

using SteadyFrameAllocationTest = LessonFlow;

long long AllocationsOver(HeadlessHost& host, int frames) {
  const long long before = AllocationCount();
  host.Step(frames);
  return AllocationCount() - before;
}

// Asking, a hint fading and staying, and marks being revealed one after another: frames of a
// practice that allocate nothing once under way.
TEST_F(SteadyFrameAllocationTest, APracticeAllocatesNothingWhileAskingShowingAHintOrRevealing) {
  const std::string window = LessonScene::Practice(5);
  Open(window);
  StartSeries(window);
  host_.Step(3);
  EXPECT_EQ(AllocationsOver(host_, 30), 0) << "asking";

  host_.Tap(window + "/Hint");
  host_.Step(3);
  EXPECT_EQ(AllocationsOver(host_, 60), 0) << "hint fading in and shown";
  host_.Tap(window + "/Bubble/Tap");

  AnswerSeries(window, Practice(5).series(), {true, false});
  host_.Step(2);
  EXPECT_EQ(AllocationsOver(host_, 45), 0) << "marks drawn, the second started";
}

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
