#include <cstdlib>
#include <new>

#include "AbacusTest.h"
#include "abacus/sorobanDama1.h"

// Counts heap allocations made while a flag is up, so a test can show that a frame in the
// steady state of a drag allocates nothing.
namespace {
bool gCounting = false;
long gAllocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (gCounting) ++gAllocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace zorvella {
namespace {

TEST_F(AbacusTest, FramesOfADragAllocateNothingOnceWarm) {
  abacus.Press(0, abacus.OneBeadPoint(4, 3));
  abacus.Press(1, abacus.FiveBeadPoint(5));
  // Up and down inside the beads' ranges, so every frame moves four one-beads and the five-bead
  // and rewrites the read-out.
  const float swing[] = {6.0f, 6.0f, -6.0f, -6.0f};
  auto frame = [&](int i, bool counted) {
    const Vector2 one = abacus.FingerAt(0) + Vector2{0.0f, swing[i % 4]};
    const Vector2 five = abacus.FingerAt(1) - Vector2{0.0f, swing[i % 4]};
    host.TouchMove(0, one);
    host.TouchMove(1, five);
    gCounting = counted;
    host.Step();
    gCounting = false;
  };
  for (int i = 0; i < 8; ++i) frame(i, false);
  gAllocations = 0;
  for (int i = 0; i < 40; ++i) frame(i, true);
  EXPECT_EQ(gAllocations, 0);
  EXPECT_TRUE(abacus.OneBead(4, 3).IsSelected());
}

}  // namespace
}  // namespace zorvella
