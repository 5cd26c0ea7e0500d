/*
 * Builds three nested objects in a headless host and checks how positions and scales pass down the
 * chain, how a world position is turned back into a local one, and how the tree changes when an
 * object gets another parent. The first test sets local values and reads world values, then goes
 * the other way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hosts/headless/HeadlessHost.h"

namespace zorvella {
namespace {

// A board scaled and moved as the settings window does it, a column in it, a bead in that.
class TransformTest : public ::testing::Test {
 protected:
  TransformTest()
      : host_([this](Scene& scene) {
          board_ = &scene.root().AddChild("Board");
          column_ = &board_->AddChild("Column");
          bead_ = &column_->AddChild("Bead");
        }) {}

  SceneObject* board_ = nullptr;
  SceneObject* column_ = nullptr;
  SceneObject* bead_ = nullptr;
  // Has to stay the last member. The builder runs while host_ is constructed, and pointers
  // declared after it would be set back to null afterwards.
  HeadlessHost host_;
};

TEST_F(TransformTest, WorldPositionComposesParentScaleAndMovesBackThroughIt) {
  struct Case {
    Vector3 boardPosition, boardScale, columnPosition, beadLocal, beadWorld;
  };
  // The board's scale applies to everything below it, offsets included. In the third row x is 360
  // + 1.5 * (-100 + 0) = 210 and y is 300 + 1.5 * (20 + 48) = 402.
  const std::vector<Case> cases = {
      {{0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 6, 0}, {0, 6, 0}},
      {{360, 300, 0}, {1, 1, 1}, {-100, 0, 0}, {0, 48, 0}, {260, 348, 0}},
      {{360, 300, 0}, {1.5f, 1.5f, 1}, {-100, 20, 0}, {0, 48, 0}, {210, 402, 0}},
      {{360, 300, 0}, {0.5f, 2, 1}, {40, 10, 5}, {4, 6, 1}, {382, 332, 6}},
  };
  for (const Case& c : cases) {
    board_->transform().SetLocalPosition(c.boardPosition);
    board_->transform().SetLocalScale(c.boardScale);
    column_->transform().SetLocalPosition(c.columnPosition);
    bead_->transform().SetLocalPosition(c.beadLocal);
    EXPECT_EQ(bead_->transform().position(), c.beadWorld);
    // Column and bead keep a scale of 1, so the product down the chain is the board's scale.
    EXPECT_EQ(bead_->transform().lossyScale(), c.boardScale);

    // A drag adds to the world position; the local height follows through the scale.
    bead_->transform().SetPosition(c.beadWorld + Vector3{0, 12, 0});
    // With a y scale of 2, moving up 12 in the world is 6 in local units, so a local height of 6
    // becomes 12.
    EXPECT_FLOAT_EQ(bead_->transform().localPosition().y, c.beadLocal.y + 12 / c.boardScale.y);
    EXPECT_FLOAT_EQ(bead_->transform().localPosition().x, c.beadLocal.x);
  }
}

TEST_F(TransformTest, ChildrenByIndexAndReparenting) {
  EXPECT_EQ(column_->transform().parent(), &board_->transform());
  EXPECT_EQ(board_->transform().GetChild(0), &column_->transform());
  EXPECT_THROW(board_->transform().GetChild(1), std::out_of_range);

  board_->transform().SetLocalPosition({100, 0, 0});
  bead_->SetParent(*board_);
  EXPECT_EQ(bead_->Path(), "Board/Bead");
  EXPECT_EQ(board_->childCount(), 2);
  EXPECT_EQ(column_->childCount(), 0);
  // The bead is the board's child by now, so this would close a loop of parents.
  EXPECT_THROW(board_->SetParent(*bead_), std::logic_error);  // into its own subtree
}

}  // namespace
}  // namespace zorvella
