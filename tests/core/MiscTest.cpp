/*
 * Tests two groups of small helpers: splitting and formatting times counted in hundredths of a
 * second, and showing or hiding a window object through its fade group.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/Misc.h"
#include "hosts/headless/FakeAppServices.h"
#include "hosts/headless/MemoryLog.h"
#include "platform/FadeGroup.h"
#include "platform/Scene.h"

namespace zorvella {
namespace {

TEST(MiscTest, TimesSplitIntoMinutesSecondsAndHundredths) {
  struct Case {
    int time;
    int minutes, seconds, hundredths;
    const char* shown;
  };
  // A minute is 6000 units and a second 100. So 12345 is 2 minutes with 345 left, which gives 3
  // seconds and 45 hundredths. Minutes are padded to two digits but neither wrapped nor cut, as
  // 100 minutes and the largest 32-bit value show.
  const std::vector<Case> cases = {
      {0, 0, 0, 0, "00:00:00"},         {5999, 0, 59, 99, "00:59:99"},
      {6000, 1, 0, 0, "01:00:00"},      {12345, 2, 3, 45, "02:03:45"},
      {600000, 100, 0, 0, "100:00:00"}, {2147483647, 357913, 56, 47, "357913:56:47"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Misc::GetMinitFrom10msTime(c.time), c.minutes) << c.time;
    EXPECT_EQ(Misc::GetSecFrom10msTime(c.time), c.seconds) << c.time;
    EXPECT_EQ(Misc::Get10mSecFrom10msTime(c.time), c.hundredths) << c.time;
    EXPECT_EQ(Misc::FormatTime(c.time), c.shown);
  }
}

class MiscObjectTest : public ::testing::Test {
 protected:
  FakeAppServices app_;
  MemoryLog log_;
  Scene scene_{Services{&app_, nullptr, &log_, nullptr, nullptr}};
};

TEST_F(MiscObjectTest, EnableShowsAtOnceAndDisableHidesButKeepsInteractable) {
  SceneObject& window = scene_.root().AddChild("Window");
  FadeGroup& group = window.AddComponent<FadeGroup>();
  // Starts from values that differ from the expected ones, so that each of the three has to be set
  // by the call.
  group.alpha = 0.3f;
  group.interactable = false;
  group.blocksInput = false;
  Misc::SetObjectEnable(&window);
  EXPECT_EQ(group.alpha, 1.0f);
  EXPECT_TRUE(group.interactable);
  EXPECT_TRUE(group.blocksInput);

  Misc::SetObjectDisable(&window);
  EXPECT_EQ(group.alpha, 0.0f);
  EXPECT_FALSE(group.blocksInput);
  EXPECT_TRUE(group.interactable);
  // With the flag off beforehand, hiding must not turn it on either, which shows that it is left
  // alone and not set to a fixed value.
  group.interactable = false;
  Misc::SetObjectDisable(&window);
  EXPECT_FALSE(group.interactable);
}

// A missing fade group and a null object are both reported by an exception instead of being
// ignored.
TEST_F(MiscObjectTest, AnObjectWithoutAFadeGroupIsAWiringMistake) {
  SceneObject& bare = scene_.root().AddChild("Bare");
  EXPECT_THROW(Misc::SetObjectEnable(&bare), std::invalid_argument);
  EXPECT_THROW(Misc::SetObjectDisable(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace zorvella
