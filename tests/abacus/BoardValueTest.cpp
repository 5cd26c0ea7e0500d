/*
 * Checks how bead states add up to the board's number and how that number reaches its read-out.
 * Some tests set the isAdded flags directly, which permits columns that no drag produces; others
 * move beads through the driver or reset the board. Each column gives one decimal digit: its
 * highest counted one-bead decides 0 to 4, and the five-bead adds 5. The last test builds a board
 * of its own, without the application, to go past the 32-bit limit.
 */
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "AbacusTest.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanDama5.h"
#include "abacus/SorobanParts.h"
#include "abacus/sorobanDama1.h"
#include "platform/FadeGroup.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"

namespace zorvella {
namespace {

// Which beads of a column count: one-beads 0 to 3, then the five-bead.
using ColumnFlags = std::array<bool, 5>;

struct BoardFlags {
  const char* what;
  std::vector<ColumnFlags> columns;  // element 0 is the units column; the rest stay clear
  int32_t expected;
};

constexpr ColumnFlags kClear{};
constexpr ColumnFlags kOne{true, false, false, false, false};
constexpr ColumnFlags kTwo{true, true, false, false, false};
constexpr ColumnFlags kThree{true, true, true, false, false};
constexpr ColumnFlags kFive{false, false, false, false, true};
constexpr ColumnFlags kNine{true, true, true, true, true};

// One, two and three one-beads in columns 0, 1 and 2 give 1 + 20 + 300 = 321.
const std::vector<BoardFlags> kBoards = {
    {"nothing counted", {}, 0},
    {"the five-bead alone", {kFive}, 5},
    {"every bead of the units column", {kNine}, 9},
    {"three columns", {kOne, kTwo, kThree}, 321},
    {"a gap between columns", {kNine, kClear, kClear, kOne}, 1009},
    // Dragging never leaves a lone bead counted; the column reads past the highest one.
    {"one-bead 2 alone", {{false, false, true, false, false}}, 3},
    {"one-bead 3 alone with the five", {{false, false, false, true, true}}, 9},
    {"every column full", std::vector<ColumnFlags>(5, kNine), 99999},
};

// Writes flags without moving a bead, so heights and flags may disagree afterwards. Columns past
// the end of the list are cleared, or a row would inherit beads from the one before it.
void SetFlags(Soroban& board, const std::vector<ColumnFlags>& columns) {
  for (int c = 0; c < board.ColumnCount(); ++c) {
    const ColumnFlags flags = c < static_cast<int>(columns.size()) ? columns[c] : kClear;
    for (int k = 0; k < 4; ++k) board.Column(c).OneBead(k).isAdded = flags[k];
    board.Column(c).FiveBead().isAdded = flags[4];
  }
}

TEST_F(AbacusTest, TheBoardReadsItsColumnsAsDecimalDigitsUnitsFirst) {
  ASSERT_EQ(abacus.ColumnCount(), 5);
  for (const BoardFlags& row : kBoards) {
    SCOPED_TRACE(row.what);
    SetFlags(abacus.board(), row.columns);
    EXPECT_EQ(abacus.Value(), row.expected);
  }
}

TEST_F(AbacusTest, BoardValuesSetByDraggingOverSeveralColumns) {
  // The test itself resets nothing between the values, so 5050, for example, must come out right
  // after 9999 has filled the same columns.
  for (const int32_t value : {7, 40, 321, 4096, 9999, 5050, 86420, 0}) {
    SCOPED_TRACE(value);
    abacus.SetValue(value);
    EXPECT_EQ(abacus.Value(), value);
  }
}

TEST_F(AbacusTest, ResetPutsEveryBeadAtRestUncounted) {
  // 9595 has columns with the five-bead alone and columns with every bead counted, so both kinds
  // of bead have a way back to rest.
  abacus.SetValue(9595);
  abacus.board().ResetSoroban();
  EXPECT_EQ(abacus.Value(), 0);
  for (int c = 0; c < abacus.ColumnCount(); ++c) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_FALSE(abacus.OneBead(c, k).isAdded);
      EXPECT_EQ(abacus.OneBeadHeight(c, k), abacus.OneBead(c, k).MIN_LOCAL_Y);
    }
    EXPECT_FALSE(abacus.FiveBead(c).isAdded);
    EXPECT_EQ(abacus.FiveBeadHeight(c), SorobanDama5::MAX_LOCAL_Y);
  }
}

TEST_F(AbacusTest, TheReadOutFollowsTheBoardOnlyWhileItsWindowIsInteractable) {
  const TextLabel& label = *host.Object("SorobanValue/ValueText").GetComponent<TextLabel>();
  abacus.SetValue(25);
  host.Step();
  EXPECT_EQ(label.text(), "25");

  host.Object("SorobanValue").GetComponent<FadeGroup>()->interactable = false;
  abacus.SetValue(3);
  host.Step();
  // The board already reads 3; the label keeps the last text written while the window was
  // interactable.
  EXPECT_EQ(label.text(), "25");

  host.Object("SorobanValue").GetComponent<FadeGroup>()->interactable = true;
  // One frame step is enough to catch up, with no further change of the board.
  host.Step();
  EXPECT_EQ(label.text(), "3");
}

// A board wider than nine columns can exceed 32 bits; it reads the largest value instead of
// wrapping into a wrong one.
TEST(SorobanTest, AWideBoardSaturatesInsteadOfOverflowing) {
  Scene scene{Services{}};
  SceneObject& boardObject = scene.root().AddChild("Wide");
  auto& board = boardObject.AddComponent<Soroban>();
  for (int c = 0; c < 10; ++c) {
    SceneObject& column = boardObject.AddChild("Column" + std::to_string(c));
    auto& parts = column.AddComponent<SorobanParts>();
    for (int k = 0; k < 4; ++k) {
      SceneObject& bead = column.AddChild("Dama1_" + std::to_string(k));
      bead.AddComponent<sorobanDama1>().isAdded = true;
      parts.IchienDama[k] = &bead;
    }
    SceneObject& five = column.AddChild("Dama5");
    // Columns 0 to 8 read 4 and column 9 reads 9, which makes 9444444444, above the limit of
    // 2147483647.
    five.AddComponent<SorobanDama5>().isAdded = c == 9;
    parts.GoenDama = &five;
    board.SorobanParts.push_back(&column);
  }
  EXPECT_EQ(board.GetValue(), std::numeric_limits<int32_t>::max());
  // With just one-bead 0 left in column 9 its digit is 1, and 1444444444 fits again.
  board.Column(9).FiveBead().isAdded = false;
  for (int k = 1; k < 4; ++k) board.Column(9).OneBead(k).isAdded = false;
  EXPECT_EQ(board.GetValue(), 1444444444);
  EXPECT_THROW(board.Column(10), std::out_of_range);
}

}  // namespace
}  // namespace zorvella
