/*
 * Checks the ring drawn around the object with keyboard focus: where its bars lie and when it
 * disappears. Tests set the focus with a box, step the host so that a frame is drawn, then read
 * the scene's draw list.
 */
#include <gtest/gtest.h>

#include "hosts/headless/HeadlessHost.h"
#include "platform/DrawList.h"
#include "platform/FadeGroup.h"
#include "platform/FocusRing.h"
#include "platform/Scene.h"

namespace zorvella {
namespace {

// The ring's bars: those of the colour of its inner band.
int InnerBars(const DrawList& list) {
  int bars = 0;
  for (const DrawCommand& command : list.commands()) {
    // Colours are compared exactly, by red and blue only, so a change of alpha would not hide a
    // bar from the count.
    if (command.kind == DrawKind::Rect && command.color.r == FocusRing::kInner.r &&
        command.color.b == FocusRing::kInner.b) {
      ++bars;
    }
  }
  return bars;
}

class KeyboardFocusTest : public ::testing::Test {
 protected:
  KeyboardFocusTest()
      : host_([](Scene& scene) { scene.root().AddChild("Window").AddChild("Button"); }) {
    host_.Step();
  }

  Scene& scene() { return host_.scene(); }
  HeadlessHost host_;
};

TEST_F(KeyboardFocusTest, TheRingSurroundsTheBoxOutsideIt) {
  const Rect box{{300, 400}, {200, 80}};
  scene().SetKeyboardFocus(&host_.Object("Window/Button"), box);
  host_.Step();
  // One bar for each side. Stopping here on a wrong count keeps the loop below from passing on an
  // empty list.
  ASSERT_EQ(InnerBars(scene().drawList()), 4);
  for (const DrawCommand& command : scene().drawList().commands()) {
    // No bar reaches into the box.
    const float halfW = command.box.size.x * 0.5f, halfH = command.box.size.y * 0.5f;
    // The box spans x 200 to 400 and y 360 to 440. A bar beside it may share one range, but only
    // sharing both means overlap; touching edges do not count.
    const bool overlapsX = command.box.center.x + halfW > 200 && command.box.center.x - halfW < 400;
    const bool overlapsY = command.box.center.y + halfH > 360 && command.box.center.y - halfH < 440;
    EXPECT_FALSE(overlapsX && overlapsY);
  }
}

TEST_F(KeyboardFocusTest, TheRingGoesWithAFadedOutWindowAndADestroyedObject) {
  scene().SetKeyboardFocus(&host_.Object("Window/Button"), {{300, 400}, {200, 80}});
  FadeGroup& group = host_.Object("Window").AddComponent<FadeGroup>();
  group.alpha = 0.0f;
  host_.Step();
  EXPECT_EQ(InnerBars(scene().drawList()), 0);

  // Visible again, so that the ring's absence below comes from the destruction and not from the
  // fade. Destroying Window takes the focused Button with it, and the focus must not keep pointing
  // at it.
  group.alpha = 1.0f;
  scene().Destroy(host_.Object("Window"));
  host_.Step();
  EXPECT_EQ(scene().keyboardFocus(), nullptr);
  EXPECT_EQ(InnerBars(scene().drawList()), 0);
}

}  // namespace
}  // namespace zorvella
