#pragma once

namespace zorvella::coach {

// How much of the board a learner working toward mental arithmetic still sees: the whole board,
// a faint one, its frame alone, or nothing. The beads move and count at every step; only what
// is drawn changes.
enum class BoardSight { Full, Faint, FrameOnly, Gone };
constexpr int kBoardSightCount = 4;

// The board fading by steps as the learner succeeds. Two right answers in a row, with no hint,
// take it one step further away; a wrong answer or a hint brings it back in full, so a child
// who loses the picture in the head starts again from beads they can see.
//
//   answer                 sight for the next problem
//   right (1st of a pair)  unchanged
//   right (2nd of a pair)  one step further (Gone stays Gone)
//   right after a hint     Full, the pair starts again
//   wrong                  Full, the pair starts again
class BoardFade {
 public:
  static constexpr int kRightPerStep = 2;

  BoardSight sight() const { return sight_; }
  // The furthest the board has faded since the last Reset.
  BoardSight furthest() const { return furthest_; }

  void Answered(bool right, bool hintUsed);
  // Back to the whole board, as when the drill is opened.
  void Reset();

 private:
  BoardSight sight_ = BoardSight::Full;
  BoardSight furthest_ = BoardSight::Full;
  int rightInRow_ = 0;
};

}  // namespace zorvella::coach
