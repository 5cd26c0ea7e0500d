/*
 * Tracks each followed finger in a fixed slot from landing to sweep, disqualification or lift.
 * Clearing live ends the tracking, so later moves of that touch find no slot and return false.
 */
#include "abacus/SweepGesture.h"

#include <algorithm>
#include <cmath>

namespace zorvella {

SweepGesture::Finger* SweepGesture::Find(int fingerId) {
  for (Finger& finger : fingers_) {
    if (finger.live && finger.fingerId == fingerId) return &finger;
  }
  return nullptr;
}

void SweepGesture::Began(int fingerId, Vector2 at) {
  // Frees any slot still held under this id, so one finger never has two live slots.
  Ended(fingerId);
  if (std::fabs(at.y) > kBand || std::fabs(at.x) > halfWidth_) return;
  // More fingers on the bar than kMaxFingers: the extra ones are not followed.
  for (Finger& finger : fingers_) {
    if (!finger.live) {
      finger = {fingerId, at.x, at.x, true};
      return;
    }
  }
}

bool SweepGesture::Moved(int fingerId, Vector2 at) {
  Finger* finger = Find(fingerId);
  if (finger == nullptr) return false;
  // Backtrack counts from the furthest point, not the start: begun at -150 and drawn to 0, a
  // finger is dropped below -30 and completes the sweep at 126.
  if (std::fabs(at.y) > kBand || at.x < finger->furthestX - kBacktrack) {
    finger->live = false;
    return false;
  }
  finger->furthestX = std::max(finger->furthestX, at.x);
  if (finger->furthestX - finger->startX < kSpan) return false;
  finger->live = false;
  return true;
}

void SweepGesture::Ended(int fingerId) {
  if (Finger* finger = Find(fingerId)) finger->live = false;
}

}  // namespace zorvella
