// The coach's marks on the board: which beads light, in which tone, and that every mark is
// drawn behind the beads, so none ever covers a bead, the one being moved least of all.
#include <algorithm>
#include <utility>
#include <vector>

#include "AbacusTest.h"
#include "abacus/BeadCue.h"
#include "platform/DrawList.h"

namespace zorvella {
namespace {

class BeadCueTest : public AbacusTest {
 protected:
  BoardCue& cue() { return *host.Object("Soroban").GetComponent<BoardCue>(); }

  static bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

  // Indices in the frame's draw list of the commands of one kind in one colour.
  std::vector<size_t> Drawn(DrawKind kind, Color color) {
    std::vector<size_t> found;
    const auto& commands = host.drawList().commands();
    for (size_t i = 0; i < commands.size(); ++i) {
      if (commands[i].kind == kind && SameColor(commands[i].color, color)) found.push_back(i);
    }
    return found;
  }
};

TEST_F(BeadCueTest, LightsOnlyTheGroupAMoveTakesInItsTone) {
  struct Case {
    const char* what;
    int32_t board;
    BeadMove move;
    CueTone tone;
    size_t litBeads;  // each bead draws two polygons
  };
  const std::vector<Case> cases = {
      {"three one-beads up", 0, {0, 3}, CueTone::Next, 3},
      {"the five-bead down", 3, {1, 5}, CueTone::Next, 1},
      {"two one-beads to set back", 4, {0, -2}, CueTone::Undo, 2},
      {"one-beads the rod has not", 0, {0, -1}, CueTone::Next, 0},
      {"a five-bead already down", 5, {0, 5}, CueTone::Next, 0},
      {"a rod the board has not", 0, {9, 1}, CueTone::Next, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    abacus.SetValue(c.board);
    const BeadMove moves[] = {c.move};
    cue().Light(moves, c.tone);
    host.Step();
    const Color lit =
        c.tone == CueTone::Undo ? BeadCueStyle::kUndoBead : BeadCueStyle::kHighlightBead;
    EXPECT_EQ(Drawn(DrawKind::Polygon, lit).size(), 2 * c.litBeads);
    EXPECT_EQ(cue().lit().size(), c.litBeads > 0 ? 1u : 0u);
    cue().Clear();
    host.Step();
    EXPECT_TRUE(Drawn(DrawKind::Polygon, lit).empty()) << "the beads take their colour back";
  }
}

TEST_F(BeadCueTest, TheGlowAndTheArrowAreDrawnBehindTheBeads) {
  const BeadMove moves[] = {{0, 3}, {1, 5}};
  cue().Light(moves, CueTone::Next);
  host.Step();
  const std::vector<size_t> beads = Drawn(DrawKind::Polygon, BeadCueStyle::kHighlightBead);
  const std::vector<size_t> glows = Drawn(DrawKind::RoundedRect, BeadCueStyle::kHighlightBead);
  const std::vector<size_t> shafts = Drawn(DrawKind::Rect, BeadCueStyle::kArrow);
  ASSERT_EQ(glows.size(), 2u);
  ASSERT_EQ(shafts.size(), 2u);
  ASSERT_EQ(beads.size(), 8u);
  // Column by column, units first: each rod's glow and arrow come before its own lit beads
  // (three one-beads on the units, the five-bead on the tens), so they lie under them.
  EXPECT_LT(std::max(glows[0], shafts[0]), beads[0]);
  EXPECT_GT(glows[1], beads[5]);
  EXPECT_LT(std::max(glows[1], shafts[1]), beads[6]);
}

TEST_F(BeadCueTest, BeadsToSetBackAreRingedWhereTheNextMoveGlows) {
  const auto kindsDrawn = [&](CueTone tone) {
    const Color arrow = tone == CueTone::Next ? BeadCueStyle::kArrow : BeadCueStyle::kUndoArrow;
    const Color bead =
        tone == CueTone::Next ? BeadCueStyle::kHighlightBead : BeadCueStyle::kUndoBead;
    // The Undo button's own turning arrow is drawn in the undo tone too, cue or none.
    cue().Clear();
    host.Step();
    const size_t arcsWithout = Drawn(DrawKind::Arc, arrow).size();
    const BeadMove moves[] = {{0, tone == CueTone::Next ? 2 : -2}};
    abacus.SetValue(tone == CueTone::Next ? 0 : 2);
    cue().Light(moves, tone);
    host.Step();
    return std::pair{Drawn(DrawKind::Arc, arrow).size() - arcsWithout,
                     Drawn(DrawKind::RoundedRect, bead).size()};
  };
  // Told apart without their colours: a ring and no glow, or a glow and no ring.
  EXPECT_EQ(kindsDrawn(CueTone::Undo), std::pair(size_t{1}, size_t{0}));
  EXPECT_EQ(kindsDrawn(CueTone::Next), std::pair(size_t{0}, size_t{1}));
}

TEST_F(BeadCueTest, TheGlowStandsStillWhileMotionIsReduced) {
  host.scene().SetReducedMotion(true);
  const float still = cue().Glow();
  host.Step(30);
  EXPECT_EQ(cue().Glow(), still);
  host.scene().SetReducedMotion(false);
  host.Step(30);
  EXPECT_NE(cue().Glow(), still);
}

}  // namespace
}  // namespace zorvella
