#include <algorithm>
#include <string>

#include "AbacusTest.h"
#include "abacus/SorobanDama5.h"
#include "abacus/SorobanParts.h"
#include "abacus/sorobanDama1.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "platform/ShapeRenderer.h"

namespace zorvella {
namespace {

struct Span {
  float low;
  float high;
};

Span ColliderSpanAt(SceneObject& bead, float localHeight) {
  Transform& transform = bead.transform();
  const Vector3 kept = transform.localPosition();
  transform.SetLocalPosition({kept.x, localHeight, kept.z});
  Vector3 min, max;
  bead.GetComponent<BoxCollider>()->WorldBounds(min, max);
  transform.SetLocalPosition(kept);
  return {min.y, max.y};
}

// What the bead behaviours take from the board: each one-bead's index is its child position,
// it rests below where it counts, and no two beads' colliders overlap in any pair of states,
// so a finger's ray finds one bead only; the five-bead at 6 sits on the bar.
TEST_F(AbacusTest, EveryColumnIsLaidOutTheWayItsBeadsExpect) {
  const SceneObject& bar = host.Object("Soroban/Bar");
  const Rect barBox = bar.GetComponent<ShapeRenderer>()->WorldBox();
  for (int c = 0; c < abacus.ColumnCount(); ++c) {
    SCOPED_TRACE("column " + std::to_string(c));
    const SorobanParts& column = abacus.Column(c);
    for (int k = 0; k < 4; ++k) {
      const sorobanDama1& bead = abacus.OneBead(c, k);
      EXPECT_EQ(column.gameObject().child(k), column.IchienDama[k]);
      EXPECT_EQ(bead.MY_INDEX, k);
      EXPECT_LT(bead.MIN_LOCAL_Y, bead.MAX_LOCAL_Y);
      EXPECT_GE(bead.GetComponent<ShapeRenderer>()->WorldBox().size.x, 80.0f);
      if (k == 0) {
        EXPECT_LE(ColliderSpanAt(*column.IchienDama[0], bead.MAX_LOCAL_Y).high,
                  barBox.center.y - barBox.size.y * 0.5f);
        continue;
      }
      const sorobanDama1& above = abacus.OneBead(c, k - 1);
      for (const float aboveHeight : {above.MIN_LOCAL_Y, above.MAX_LOCAL_Y}) {
        for (const float height : {bead.MIN_LOCAL_Y, bead.MAX_LOCAL_Y}) {
          if (aboveHeight == above.MIN_LOCAL_Y && height == bead.MAX_LOCAL_Y) continue;
          EXPECT_LE(ColliderSpanAt(*column.IchienDama[k], height).high,
                    ColliderSpanAt(*column.IchienDama[k - 1], aboveHeight).low);
        }
      }
    }
    SceneObject& five = *column.GoenDama;
    const Rect counted = [&] {
      Transform& transform = five.transform();
      const Vector3 kept = transform.localPosition();
      transform.SetLocalPosition({kept.x, SorobanDama5::MIN_LOCAL_Y, kept.z});
      const Rect box = five.GetComponent<ShapeRenderer>()->WorldBox();
      transform.SetLocalPosition(kept);
      return box;
    }();
    EXPECT_FLOAT_EQ(counted.center.y - counted.size.y * 0.5f,
                    barBox.center.y + barBox.size.y * 0.5f);
  }
}

// The settings move the board up to 100 units sideways; every column must stay reachable, and
// the board with its read-out stays in the lower half, under the windows.
TEST_F(AbacusTest, TheBoardStaysOnTheLowerScreenAtEverySidewaysOffset) {
  const Rect frame = host.Object("Soroban/Frame").GetComponent<ShapeRenderer>()->WorldBox();
  constexpr float kSettingsOffset = 100.0f;
  EXPECT_GE(frame.center.x - frame.size.x * 0.5f - kSettingsOffset, 0.0f);
  EXPECT_LE(frame.center.x + frame.size.x * 0.5f + kSettingsOffset, Camera::kReferenceWidth);
  EXPECT_GE(frame.center.y - frame.size.y * 0.5f, 0.0f);
  const Rect readout = host.Object("SorobanValue").GetComponent<ShapeRenderer>()->WorldBox();
  EXPECT_GT(readout.center.y, frame.center.y + frame.size.y * 0.5f);
  EXPECT_LE(readout.center.y + readout.size.y * 0.5f, Camera::kReferenceHeight * 0.5f);
}

TEST_F(AbacusTest, TheBoardIsDrawnInItsMaterialColour) {
  const auto& frame = *host.Object("Soroban/Frame").GetComponent<ShapeRenderer>();
  ASSERT_NE(frame.material, nullptr);
  frame.material->color = {0.2f, 0.4f, 0.6f, 1.0f};
  host.Step();
  const DrawList& list = host.scene().drawList();
  const auto framed =
      std::find_if(list.commands().begin(), list.commands().end(), [&](const DrawCommand& command) {
        return command.kind == DrawKind::RoundedRect && command.box == frame.WorldBox();
      });
  ASSERT_NE(framed, list.commands().end());
  EXPECT_EQ(framed->color, (Color{0.2f, 0.4f, 0.6f, 1.0f}));

  // Beads are bicones lit from above: brighter along the top than along the bottom.
  const auto bead = std::find_if(list.commands().begin(), list.commands().end(),
                                 [](const DrawCommand& c) { return c.kind == DrawKind::Polygon; });
  ASSERT_NE(bead, list.commands().end());
  const auto brightness = [](Color c) { return c.r + c.g + c.b; };
  const DrawVertex& topLeft = list.vertices()[bead->firstVertex + 1];
  const DrawVertex& bottomLeft = list.vertices()[bead->firstVertex + 6];
  EXPECT_GT(topLeft.position.y, bottomLeft.position.y);
  EXPECT_GT(brightness(topLeft.color), brightness(bottomLeft.color));
}

}  // namespace
}  // namespace zorvella
