#include "problems/FlashSchedule.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zorvella {
namespace {

// A fifth of a number's share is dark: long enough to see a change, short enough not to be a
// pause.
constexpr double kBlankShare = 0.2;

}  // namespace

FlashSchedule::FlashSchedule(int count, int milliseconds, int framesPerSecond) : count_(count) {
  if (count <= 0 || milliseconds <= 0 || framesPerSecond <= 0) {
    throw std::invalid_argument("flash schedule: " + std::to_string(count) + " numbers in " +
                                std::to_string(milliseconds) + " ms at " +
                                std::to_string(framesPerSecond) + " Hz");
  }
  total_ =
      static_cast<int>(std::lround(static_cast<double>(milliseconds) * framesPerSecond / 1000.0));
  const int share = total_ / count;
  if (share < 2) {
    throw std::invalid_argument("flash schedule: " + std::to_string(count) + " numbers in " +
                                std::to_string(total_) + " frames leave no frame for a blank");
  }
  blank_ = std::clamp(static_cast<int>(std::lround(share * kBlankShare)), 1, share - 1);
  shown_ = share - blank_;
  longBlanks_ = total_ - share * count;
}

int FlashSchedule::NumberAt(int frame) const {
  if (frame < 0 || frame >= total_) return -1;
  // The slots with a long blank come first, each one frame longer than the rest.
  const int longSlot = shown_ + blank_ + 1;
  const int longPart = longSlot * longBlanks_;
  const int index =
      frame < longPart ? frame / longSlot : longBlanks_ + (frame - longPart) / (shown_ + blank_);
  const int start =
      index < longBlanks_ ? index * longSlot : longPart + (index - longBlanks_) * (shown_ + blank_);
  return frame - start < shown_ ? index : -1;
}

}  // namespace zorvella
