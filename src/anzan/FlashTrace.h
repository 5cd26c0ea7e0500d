#pragma once

#include <array>

#include "problems/AnzanLadder.h"

namespace zorvella {

// What the last flashed run put on the display, counted frame by frame as it was drawn: the
// frames each number stood and the blank frames after it, and the frame rate the run was laid
// out for. Tools and tests read it to prove a level's display times.
struct FlashTrace {
  static constexpr int kMostNumbers = kAnzanMostNumbers;
  int framesPerSecond = 0;
  int count = 0;  // numbers in the run
  std::array<int, kMostNumbers> shown{};
  std::array<int, kMostNumbers> blank{};
};

}  // namespace zorvella
