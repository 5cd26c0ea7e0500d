#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "AbacusTest.h"
#include "abacus/BeadReach.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanDama5.h"
#include "abacus/SorobanParts.h"
#include "abacus/sorobanDama1.h"
#include "platform/BoxCollider.h"

namespace zorvella {
namespace {

class NearMissTouchTest : public AbacusTest {
 protected:
  // Half a bead's box, on the screen.
  Vector2 HalfBead() {
    Vector3 min;
    Vector3 max;
    abacus.FiveBead(0).GetComponent<BoxCollider>()->WorldBounds(min, max);
    return {(max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f};
  }

  bool ColumnHeld(int column) { return abacus.Column(column).InDrag(); }

  void DragFrom(Vector2 at, float dy) {
    abacus.Press(0, at);
    abacus.MoveBy(0, dy);
    abacus.Lift(0);
  }

  void SetReach(bool on) { host.Object("Soroban/Reach").GetComponent<BoxCollider>()->enabled = on; }
};

TEST_F(NearMissTouchTest, AFingerBesideABeadTakesTheNearestBeadOfThatColumn) {
  abacus.SetValue(2);  // column 0: one-beads 0 and 1 at the bar, 2 and 3 at rest
  const Vector2 half = HalfBead();
  const float reach = BeadReach::kReach;
  const struct {
    const char* what;
    Vector2 at;
    float dy;
    int32_t value;  // what the board reads after the drag
  } cases[] = {
      {"below the lowest one-bead of column 1", abacus.OneBeadPoint(1, 3) - Vector2{0, half.y + 20},
       abacus.OneBeadTravel(1, 3), 42},
      {"left of the highest column's five-bead", abacus.FiveBeadPoint(4) - Vector2{half.x + 20, 0},
       -abacus.FiveBeadTravel(4), 50002},
      {"above a five-bead at rest", abacus.FiveBeadPoint(2) + Vector2{0, half.y + 20},
       -abacus.FiveBeadTravel(2), 502},
      {"right of the units column's resting one-bead 2",
       abacus.OneBeadPoint(0, 2) + Vector2{half.x + 12, 0}, abacus.OneBeadTravel(0, 2), 3},
      {"in the gap under the counted one-beads, nearer them",
       abacus.OneBeadPoint(0, 1) - Vector2{0, half.y + 6}, -60.0f, 1},
      {"just outside the reach", abacus.OneBeadPoint(1, 3) - Vector2{0, half.y + reach + 3},
       abacus.OneBeadTravel(1, 3), 2},
  };
  for (const auto& c : cases) {
    abacus.SetValue(2);
    DragFrom(c.at, c.dy);
    host.Step();
    EXPECT_EQ(abacus.Value(), c.value) << c.what;
  }
}

TEST_F(NearMissTouchTest, AFingerOnABeadTakesThatBeadAndASlideOnTakesNothingNear) {
  // On the bead: the bead's own collider is hit before the reach behind it.
  DragFrom(abacus.OneBeadPoint(2, 1), abacus.OneBeadTravel(2, 1));
  EXPECT_EQ(abacus.Value(), 200);
  // A finger that lands off the board and slides near a bead takes nothing.
  const Vector2 far = abacus.OneBeadPoint(3, 3) - Vector2{0, 200};
  abacus.Press(0, far);
  host.TouchMove(0, abacus.OneBeadPoint(3, 3) - Vector2{0, HalfBead().y + 10});
  host.Step();
  EXPECT_FALSE(ColumnHeld(3));
  abacus.Lift(0);
}

// A finger aimed at a bead lands around it, spread as touches are on a phone (about 1.5 mm
// either way, 17 units): the share of landings that take a bead of the aimed column, without the
// reach and with it. The figures are printed for the record.
TEST_F(NearMissTouchTest, TheReachRaisesTheShareOfScatteredTouchesThatTakeTheAimedColumn) {
  std::mt19937 random{20261225};
  std::normal_distribution<float> scatter(0.0f, 17.0f);
  const auto rate = [&](bool reach) {
    SetReach(reach);
    int taken = 0;
    int total = 0;
    std::mt19937 same = random;
    for (int trial = 0; trial < 300; ++trial) {
      const int column = trial % abacus.ColumnCount();
      const int bead = (trial / abacus.ColumnCount()) % 5;
      const Vector2 aim =
          bead == 4 ? abacus.FiveBeadPoint(column) : abacus.OneBeadPoint(column, bead);
      const Vector2 at = aim + Vector2{scatter(same), scatter(same)};
      abacus.Press(0, at);
      taken += ColumnHeld(column) ? 1 : 0;
      ++total;
      abacus.Lift(0);
      host.Step();
    }
    return static_cast<double>(taken) / total;
  };
  const double before = rate(false);
  const double after = rate(true);
  std::cout << "scattered touches taking the aimed column: " << before * 100
            << " % without the reach, " << after * 100 << " % with it\n";
  RecordProperty("hit_rate_before", std::to_string(before));
  RecordProperty("hit_rate_after", std::to_string(after));
  EXPECT_GT(after, before + 0.1);
  EXPECT_GT(after, 0.95);
  EXPECT_EQ(abacus.Value(), 0) << "every touch was lifted where it landed";
}

}  // namespace
}  // namespace zorvella
