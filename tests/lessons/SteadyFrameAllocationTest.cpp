// This file counts the allocations of the whole test program (AllocationCounter.h); only the
// frames stepped between two readings are measured.
#include "LessonFlow.h"
#include "hosts/headless/AllocationCounter.h"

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

}  // namespace
}  // namespace zorvella
