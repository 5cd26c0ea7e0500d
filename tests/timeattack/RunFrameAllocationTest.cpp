// This file counts the allocations of the whole test program (AllocationCounter.h); only the
// test below reads the count.

#include "TimeAttackFixture.h"
#include "hosts/headless/AllocationCounter.h"

namespace zorvella {
namespace {

using RunFrameAllocationTest = TimeAttackFixture;

TEST_F(RunFrameAllocationTest, AFrameOfARunWithTheStopwatchCountingAllocatesNothing) {
  StartRun(2);
  BoardDriver(*host).SetValue(123);  // the answer read-out shows a value
  host->Step(30);
  const std::string before = Text(std::string(kRun) + "/Stopwatch/SecText");
  const long long allocations = AllocationCount();
  host->Step(300);
  EXPECT_EQ(AllocationCount() - allocations, 0);
  EXPECT_NE(Text(std::string(kRun) + "/Stopwatch/SecText"), before);
  EXPECT_EQ(Text(std::string(kRun) + "/Problem0/AnswerText"), "123");
}

}  // namespace
}  // namespace zorvella
