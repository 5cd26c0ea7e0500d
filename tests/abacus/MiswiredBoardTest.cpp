/*
 * Builds a one-column board by hand with one wrong connection and checks that it is logged and
 * which beads still follow a finger. BuildMiniBoard takes a Wiring that says what differs from a
 * correct board; the test gives each case a fresh host, runs a frame step, looks for the message
 * and then drags one bead. It does without AbacusTest, which builds the whole application.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abacus/Soroban.h"
#include "abacus/SorobanDama5.h"
#include "abacus/SorobanParts.h"
#include "abacus/SorobanValueText.h"
#include "abacus/sorobanDama1.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/BoxCollider.h"
#include "platform/FadeGroup.h"
#include "platform/TextLabel.h"

namespace zorvella {
namespace {

// How a hand-built column and its read-out are wired; each case gets one wire wrong.
struct Wiring {
  int myIndex[4] = {0, 1, 2, 3};
  // -1 matches no child, so by default all four get their one-bead.
  int plainChild = -1;  // this child of the column carries no one-bead
  bool labelOnText = true;
};

constexpr Vector2 kColumnAt{360.0f, 600.0f};
// Rest heights lie 40 apart and the colliders are 30 high, so beads at rest leave a gap of 10 and
// a touch at a bead's centre meets that bead alone.
constexpr float kRestHeights[4] = {-60.0f, -100.0f, -140.0f, -180.0f};

void BuildMiniBoard(Scene& scene, const Wiring& wiring) {
  SceneObject& board = scene.root().AddChild("Soroban");
  auto& soroban = board.AddComponent<Soroban>();
  SceneObject& column = board.AddChild("Column0");
  column.transform().SetLocalPosition({kColumnAt.x, kColumnAt.y, 0.0f});
  auto& parts = column.AddComponent<SorobanParts>();
  for (int k = 0; k < 4; ++k) {
    SceneObject& bead = column.AddChild("Dama1_" + std::to_string(k));
    bead.transform().SetLocalPosition({0.0f, kRestHeights[k], 0.0f});
    bead.AddComponent<BoxCollider>().size = {80.0f, 30.0f, 10.0f};
    parts.IchienDama[k] = &bead;
    // The child is already listed in the column at this point, so what it lacks is the component,
    // not the object.
    if (k == wiring.plainChild) continue;
    auto& dama = bead.AddComponent<sorobanDama1>();
    dama.MIN_LOCAL_Y = kRestHeights[k];
    dama.MAX_LOCAL_Y = kRestHeights[k] + 30.0f;
    dama.MY_INDEX = wiring.myIndex[k];
  }
  SceneObject& five = column.AddChild("Dama5");
  five.AddComponent<SorobanDama5>();
  parts.GoenDama = &five;
  soroban.SorobanParts.push_back(&column);

  SceneObject& window = scene.root().AddChild("SorobanValue");
  window.AddComponent<FadeGroup>();
  SceneObject& text = window.AddChild("ValueText");
  if (wiring.labelOnText) text.AddComponent<TextLabel>();
  auto& readout = window.AddComponent<SorobanValueText>();
  readout.Soroban = &board;
  readout.ThisWindow = &window;
  readout.ValueText = &text;
}

struct Miswiring {
  const char* what;
  Wiring wiring;
  int grabbed;  // the one-bead a finger then drags toward the bar
  bool grabIgnored;
  const char* logged;
};

// A wrongly built board is logged once and then ignored; it never reads past a column or
// through a missing part.
TEST(MiswiredBoardTest, IsLoggedAndNeverReachesPastItsParts) {
  const std::vector<Miswiring> cases = {
      {"an index past the column",
       {.myIndex = {0, 1, 4, 3}},
       2,
       true,
       "MY_INDEX 4 is not its place"},
      {"two beads claiming one place",
       {.myIndex = {0, 1, 2, 1}},
       3,
       true,
       "MY_INDEX 1 is not its place"},
      {"a column whose second child is no bead",
       {.plainChild = 1},
       0,
       true,
       "child 1 of its column is not a one-bead"},
      {"a read-out without its label",
       {.labelOnText = false},
       0,
       false,
       "ValueText has no TextLabel"},
  };
  for (const Miswiring& row : cases) {
    SCOPED_TRACE(row.what);
    HeadlessHost host{[&](Scene& scene) { BuildMiniBoard(scene, row.wiring); }};
    host.Step();
    // The message must be there before any touch: the wiring is judged without waiting for a
    // finger.
    EXPECT_TRUE(host.memoryLog().Contains(row.logged));

    const Vector2 bead = kColumnAt + Vector2{0.0f, kRestHeights[row.grabbed]};
    // 20 units of the 30-unit travel are enough to commit a working bead, which then ends at the
    // bar.
    host.Drag(0, bead, bead + Vector2{0.0f, 20.0f});
    host.Step();
    const float height = host.Object("Soroban/Column0/Dama1_" + std::to_string(row.grabbed))
                             .transform()
                             .localPosition()
                             .y;
    if (row.grabIgnored) {
      // In the third case the dragged bead 0 is itself wired correctly; it stays at -60 because
      // child 1 of its column is no one-bead.
      EXPECT_EQ(height, kRestHeights[row.grabbed]);
    } else {
      // A missing label concerns the read-out alone, so the bead still moves, from -60 to -30.
      EXPECT_EQ(height, kRestHeights[row.grabbed] + 30.0f);
    }
  }
}

}  // namespace
}  // namespace zorvella
