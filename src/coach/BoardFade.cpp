/*
 * Steps the board's sight along the enum's order by counting right answers.
 */
#include "coach/BoardFade.h"

namespace zorvella::coach {

void BoardFade::Answered(bool right, bool hintUsed) {
  if (!right || hintUsed) {
    sight_ = BoardSight::Full;
    rightInRow_ = 0;
    return;
  }
  if (++rightInRow_ < kRightPerStep) return;
  rightInRow_ = 0;
  // From Full, unhinted right answers in a row reach Faint at the second, FrameOnly at the fourth
  // and Gone at the sixth.
  if (sight_ != BoardSight::Gone) sight_ = static_cast<BoardSight>(static_cast<int>(sight_) + 1);
  if (static_cast<int>(sight_) > static_cast<int>(furthest_)) furthest_ = sight_;
}

void BoardFade::Reset() { *this = BoardFade(); }

}  // namespace zorvella::coach
