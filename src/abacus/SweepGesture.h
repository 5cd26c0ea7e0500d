#pragma once

#include <array>

#include "platform/Math.h"

namespace zorvella {

// Recognises the sweep that clears a soroban (ご破算): a finger drawn along the bar from left to
// right, as users do with the side of a finger. Positions are in the board's own units, the
// centre of the bar as origin.
//
//   finger                                              result
//   lands within kBand of the bar, over the board       followed
//   moves on along the bar, rightward, kSpan in all      a sweep, once per touch
//   leaves the band, or goes back left by kBacktrack    never a sweep for that touch
//   lands anywhere else (an ordinary bead drag)         never a sweep for that touch
// An ordinary drag moves a bead up or down, away from the bar's line within a few units, so
// it leaves the band long before it could travel kSpan sideways.
class SweepGesture {
 public:
  // Half the height of the band: the bar and the edges of the beads resting against it.
  static constexpr float kBand = 28.0f;
  // Three column pitches: most of the board's width.
  static constexpr float kSpan = 276.0f;
  static constexpr float kBacktrack = 30.0f;
  static constexpr int kMaxFingers = 10;

  // `halfWidth`: how far from the board's centre, either side, a sweep may start.
  explicit SweepGesture(float halfWidth) : halfWidth_(halfWidth) {}

  void Began(int fingerId, Vector2 at);
  // True at the move that completes a sweep.
  bool Moved(int fingerId, Vector2 at);
  void Ended(int fingerId);
  void Clear() { fingers_ = {}; }

 private:
  struct Finger {
    int fingerId = -1;
    float startX = 0.0f;
    float furthestX = 0.0f;
    bool live = false;
  };
  Finger* Find(int fingerId);

  float halfWidth_;
  std::array<Finger, kMaxFingers> fingers_{};
};

}  // namespace zorvella
