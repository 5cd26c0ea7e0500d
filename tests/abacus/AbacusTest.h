#pragma once

#include <gtest/gtest.h>

#include "hosts/headless/HeadlessHost.h"
#include "scene/ApplicationScene.h"
#include "support/BoardDriver.h"

namespace zorvella {

// The whole application on the headless host, with a driver for its board. Every test ends
// with a log free of warnings and errors.
class AbacusTest : public ::testing::Test {
 protected:
  AbacusTest() { host.Step(); }
  void TearDown() override { EXPECT_EQ(host.memoryLog().CountAtLeast(LogLevel::Warning), 0); }

  HeadlessHost host{BuildApplicationScene};
  BoardDriver abacus{host};
};

}  // namespace zorvella
