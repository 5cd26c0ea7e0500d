// This file counts the allocations of the whole test program (AllocationCounter.h); only the
// frames it measures are compared.
#include "AbacusTest.h"
#include "abacus/sorobanDama1.h"
#include "hosts/headless/AllocationCounter.h"

namespace zorvella {
namespace {

TEST_F(AbacusTest, FramesOfADragAllocateNothingOnceWarm) {
  abacus.Press(0, abacus.OneBeadPoint(3, 3));
  abacus.Press(1, abacus.FiveBeadPoint(4));
  // Up and down inside the beads' ranges, so every frame moves four one-beads and the five-bead
  // and rewrites the read-out.
  const float swing[] = {6.0f, 6.0f, -6.0f, -6.0f};
  // Queuing the moves is the test's own work; only the frame steps are counted.
  long long stepAllocations = 0;
  auto frame = [&](int i) {
    const Vector2 one = abacus.FingerAt(0) + Vector2{0.0f, swing[i % 4]};
    const Vector2 five = abacus.FingerAt(1) - Vector2{0.0f, swing[i % 4]};
    host.TouchMove(0, one);
    host.TouchMove(1, five);
    const long long before = AllocationCount();
    host.Step();
    stepAllocations += AllocationCount() - before;
  };
  for (int i = 0; i < 8; ++i) frame(i);
  stepAllocations = 0;
  for (int i = 0; i < 40; ++i) frame(i);
  EXPECT_EQ(stepAllocations, 0);
  EXPECT_TRUE(abacus.OneBead(3, 3).IsSelected());
}

}  // namespace
}  // namespace zorvella
