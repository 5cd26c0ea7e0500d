#include <gtest/gtest.h>

#include <string>

#include "platform/FrameSnapshot.h"

namespace zorvella {
namespace {

// A frame of one bead-like polygon and one read-out whose text lives in `label`, as a
// TextLabel's text does.
void BuildFrame(DrawList& list, const std::string& label, float beadY) {
  list.Clear();
  DrawCommand& bead = list.AddPolygon({0.4f, 0.2f, 0.1f, 1.0f});
  list.AddVertex(bead, {0.0f, beadY}, {1.0f, 1.0f, 1.0f, 1.0f});
  list.AddVertex(bead, {10.0f, beadY}, {1.0f, 1.0f, 1.0f, 1.0f});
  list.AddVertex(bead, {5.0f, beadY + 5.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
  DrawCommand& text = list.Add(DrawKind::Text);
  text.text = label;
  text.fontSize = 40.0f;
}

TEST(FrameSnapshotTest, TellsAnUnchangedFrameFromAChangedOne) {
  std::string label = "120";
  DrawList list;
  FrameSnapshot snapshot;
  BuildFrame(list, label, 100.0f);
  EXPECT_FALSE(snapshot.Matches(list));  // nothing presented yet
  snapshot.Take(list);
  BuildFrame(list, label, 100.0f);
  EXPECT_TRUE(snapshot.Matches(list));

  BuildFrame(list, label, 101.0f);  // a bead moved
  EXPECT_FALSE(snapshot.Matches(list));

  snapshot.Take(list);
  snapshot.Invalidate();  // e.g. the window was resized
  EXPECT_FALSE(snapshot.Matches(list));
}

TEST(FrameSnapshotTest, KeepsItsOwnCopyOfTheTexts) {
  std::string label = "120";
  DrawList list;
  FrameSnapshot snapshot;
  BuildFrame(list, label, 100.0f);
  snapshot.Take(list);

  // The label rewrites its text in place: the old frame must not change with it, also after
  // a frame whose texts stood as they were.
  BuildFrame(list, label, 101.0f);
  snapshot.Take(list);
  label.assign("121");
  BuildFrame(list, label, 101.0f);
  EXPECT_FALSE(snapshot.Matches(list));
  snapshot.Take(list);

  // The label outgrows its storage and frees the old one; comparing must not read it.
  label.assign(200, '7');
  BuildFrame(list, label, 100.0f);
  EXPECT_FALSE(snapshot.Matches(list));
  snapshot.Take(list);
  label.assign(200, '7');
  EXPECT_TRUE(snapshot.Matches(list));
}

// The area a host redraws must cover where the bead was and where it is now, and every change
// it cannot bound must ask for the whole frame.
TEST(FrameSnapshotTest, ChangedAreaCoversAMovedShapeBeforeAndAfter) {
  std::string label = "120";
  DrawList list;
  FrameSnapshot snapshot;
  Rect area;
  BuildFrame(list, label, 100.0f);
  EXPECT_FALSE(snapshot.ChangedArea(list, area));  // nothing presented yet
  snapshot.Take(list);

  BuildFrame(list, label, 120.0f);
  ASSERT_TRUE(snapshot.ChangedArea(list, area));
  EXPECT_FLOAT_EQ(area.center.x, 5.0f);
  EXPECT_FLOAT_EQ(area.size.x, 10.0f);
  EXPECT_FLOAT_EQ(area.center.y - area.size.y * 0.5f, 100.0f);
  EXPECT_FLOAT_EQ(area.center.y + area.size.y * 0.5f, 125.0f);
}

TEST(FrameSnapshotTest, ChangedAreaAsksForTheWholeFrameWhenItCannotBoundTheChange) {
  std::string label = "120";
  DrawList list;
  FrameSnapshot snapshot;
  Rect area;
  BuildFrame(list, label, 100.0f);
  snapshot.Take(list);

  label.assign("121");  // a text may paint beyond its box
  BuildFrame(list, label, 100.0f);
  EXPECT_FALSE(snapshot.ChangedArea(list, area));

  label.assign("120");
  BuildFrame(list, label, 100.0f);
  list.Add(DrawKind::Rect).box = {{50.0f, 50.0f}, {10.0f, 10.0f}};  // a command more
  EXPECT_FALSE(snapshot.ChangedArea(list, area));

  snapshot.Take(list);
  BuildFrame(list, label, 100.0f);
  list.Add(DrawKind::Ellipse).box = {{50.0f, 50.0f}, {10.0f, 10.0f}};  // another kind
  EXPECT_FALSE(snapshot.ChangedArea(list, area));

  BuildFrame(list, label, 100.0f);
  list.Add(DrawKind::Rect).box = {{60.0f, 50.0f}, {10.0f, 10.0f}};  // the same kind, moved
  ASSERT_TRUE(snapshot.ChangedArea(list, area));
  EXPECT_FLOAT_EQ(area.center.x, 55.0f);
  EXPECT_FLOAT_EQ(area.size.x, 20.0f);
}

// A host that knows where its texts paint gets a changed text redrawn over where it painted
// and where it paints now, not the whole frame.
TEST(FrameSnapshotTest, ChangedAreaCoversAChangedTextWhereItsHostSaysItPaints) {
  std::string label = "120";
  DrawList list;
  FrameSnapshot snapshot;
  Rect area;
  // Painted 20 units a character wide, centred at (200, 300).
  const FrameSnapshot::TextBounds bounds = [](const DrawCommand& command) {
    return Rect{{200.0f, 300.0f}, {20.0f * static_cast<float>(command.text.size()), 40.0f}};
  };
  BuildFrame(list, label, 100.0f);
  snapshot.Take(list);

  label.assign("1200");
  BuildFrame(list, label, 100.0f);
  ASSERT_TRUE(snapshot.ChangedArea(list, area, bounds));
  EXPECT_FLOAT_EQ(area.center.x, 200.0f);
  EXPECT_FLOAT_EQ(area.size.x, 80.0f);  // the longer text, as it is now
  EXPECT_FLOAT_EQ(area.size.y, 40.0f);
  snapshot.Take(list);

  label.assign("7");
  BuildFrame(list, label, 110.0f);  // the bead moves as well
  ASSERT_TRUE(snapshot.ChangedArea(list, area, bounds));
  EXPECT_FLOAT_EQ(area.center.x - area.size.x * 0.5f, 0.0f);    // the bead's left
  EXPECT_FLOAT_EQ(area.center.x + area.size.x * 0.5f, 240.0f);  // the old text's right
  EXPECT_FLOAT_EQ(area.center.y - area.size.y * 0.5f, 100.0f);  // where the bead was
  EXPECT_FLOAT_EQ(area.center.y + area.size.y * 0.5f, 320.0f);  // the text's top
  EXPECT_FALSE(snapshot.ChangedArea(list, area)) << "without the host's bounds";
}

}  // namespace
}  // namespace zorvella
