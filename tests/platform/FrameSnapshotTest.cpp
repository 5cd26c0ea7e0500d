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

  // The label rewrites its text in place: the old frame must not change with it.
  label.assign("121");
  BuildFrame(list, label, 100.0f);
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

}  // namespace
}  // namespace zorvella
