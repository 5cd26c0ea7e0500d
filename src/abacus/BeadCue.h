#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "abacus/BeadMove.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvella {

class DrawList;
class ShapeRenderer;
class Soroban;

// How a bead group to move is marked, on the board and in the explanation pages' figures alike:
// the beads in the highlight colour and an arrow in the gap they travel into. Beads to set back
// differ by shape too, for an eye that tells the colours apart poorly: a ring round them
// instead of the glow.
namespace BeadCueStyle {
constexpr Color kHighlightBead{0.98f, 0.68f, 0.12f, 1.0f};
constexpr Color kArrow{0.10f, 0.34f, 0.80f, 1.0f};
// Beads to set back after a move off the path: a calm blue, not an alarm.
constexpr Color kUndoBead{0.55f, 0.72f, 0.93f, 1.0f};
constexpr Color kUndoArrow{0.32f, 0.45f, 0.62f, 1.0f};
constexpr float kArrowShaft = 12.0f;
constexpr float kArrowHeadWidth = 34.0f;
constexpr float kArrowHeadLength = 20.0f;
// The arrow keeps clear of the beads at either end of the gap it stands in.
constexpr float kArrowInset = 3.0f;
constexpr float kUndoRingWidth = 6.0f;

struct Arrow {
  Vector2 tail;
  Vector2 head;  // straight up or down from the tail, or along the bar (the sweep that clears)
  bool across() const { return head.y == tail.y; }
};
// The arrow in the gap a group of beads (from groupTop down to groupBottom, board units)
// travels into: above it when it goes up, below when down.
Arrow ArrowInGap(float x, float groupTop, float groupBottom, bool up);
// Draws an arrow given in screen units, its shaft and head `scale` times the style's size.
void DrawArrow(DrawList& list, const Arrow& arrow, float scale, Color color);
}  // namespace BeadCueStyle

// One group of beads the coach lights: the five-bead, or one-beads first..first + count - 1
// (0 nearest the bar), moved toward the bar or away from it.
struct LitGroup {
  int rod = 0;
  bool five = false;
  bool toBar = false;
  int first = 0;
  int count = 1;
};

enum class CueTone : uint8_t { Next, Undo };

// The coach's marks on the board: which bead groups to move and which way. It sits on the
// board's object beside its Soroban; each column's RodCue draws its share behind the beads, so
// a mark never covers a bead, the one being moved least of all. Kept as plain data so that what
// reads the board (the automation, tests) reads the marks too.
class BoardCue : public Component {
 public:
  static constexpr int kMaxGroups = 8;

  // Lights the groups the moves take on the beads as they stand; a move the beads cannot make
  // lights nothing.
  void Light(std::span<const BeadMove> moves, CueTone tone);
  void Clear();

  std::span<const LitGroup> lit() const { return {groups_.data(), static_cast<size_t>(count_)}; }
  CueTone tone() const { return tone_; }
  // Changes whenever the marks do, so the columns retint their beads only then.
  uint32_t version() const { return version_; }
  // A slow breathing of the glow, 0 to 1; held still while the scene's motion is reduced.
  float Glow() const;

  void Start() override;
  void Update(float dt) override;

 private:
  const Soroban* board_ = nullptr;
  std::array<LitGroup, kMaxGroups> groups_{};
  int count_ = 0;
  CueTone tone_ = CueTone::Next;
  uint32_t version_ = 0;
  float time_ = 0.0f;
};

// One column's share of the board's cue: a soft glow behind its lit beads and an arrow in the
// gap they travel into, drawn after the rod and before the beads; the lit beads take the
// highlight colour while they are lit.
class RodCue : public Component {
 public:
  const BoardCue* Cue = nullptr;  // set by the builder
  int Rod = 0;

  void Start() override;
  void Update(float dt) override;
  void Draw(DrawContext& context) const override;

 private:
  std::array<ShapeRenderer*, 5> beads_{};  // one-beads 0..3, then the five-bead
  uint32_t seen_ = 0;
};

}  // namespace zorvella
