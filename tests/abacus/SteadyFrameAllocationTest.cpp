// This file counts the allocations of the whole test program (AllocationCounter.h); only the
// frames it measures are compared.
#include "AbacusTest.h"
#include "abacus/SorobanFeel.h"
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

TEST_F(AbacusTest, FramesOfSweepsWithTheirClicksAndUndoAllocateNothingOnceWarm) {
  SorobanFeel& feel = *host.Object("BoardTools").GetComponent<SorobanFeel>();
  abacus.SetValue(96327);
  const Vector2 bar = host.CentreOf("Soroban/Bar");
  long long stepAllocations = 0;
  const auto step = [&] {
    const long long before = AllocationCount();
    host.Step();
    stepAllocations += AllocationCount() - before;
  };
  // Down left of the board, along the bar to its right end, up; the ripple; the undo.
  const auto sweep = [&] {
    host.TouchDown(0, bar - Vector2{240.0f, 0.0f});
    step();
    for (int i = 1; i <= 12; ++i) {
      host.TouchMove(0, bar + Vector2{-240.0f + 40.0f * static_cast<float>(i), 0.0f});
      step();
    }
    host.TouchUp(0, bar + Vector2{240.0f, 0.0f});
    for (int i = 0; i < 20; ++i) step();
    feel.Undo();
    step();
  };
  for (int i = 0; i < 3; ++i) sweep();
  stepAllocations = 0;
  host.sound().Clear();
  for (int i = 0; i < 10; ++i) sweep();
  EXPECT_EQ(stepAllocations, 0);
  EXPECT_EQ(abacus.Value(), 96327);
  // Every column clicks at each sweep and each undo; a five-bead the sweeping finger slid onto
  // goes home at once and clicks apart from its one-beads.
  EXPECT_GE(host.sound().Count(SoundCue::BeadLanded), 10 * 5 * 2);
  EXPECT_LE(host.sound().Count(SoundCue::BeadLanded), 10 * 6 * 2);
}

}  // namespace
}  // namespace zorvella
