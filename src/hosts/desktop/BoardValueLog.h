#pragma once

#include <cstdint>
#include <optional>

#include "platform/Math.h"

namespace zorvella {

class Log;
class Scene;
class Soroban;

// For scripts that drive the real window: writes "board value N" to the log whenever the
// abacus's value changes (and once at start); whenever the screen size changes, where the
// units column's nearest one-bead and its five-bead are on screen; and, for every frame that
// saw a finger go down, move or lift, "touch F began|moved|ended|canceled at X Y". Points are
// pixels from the top left, as window tools count them. A script waits for these lines rather
// than for time: a bead needs a frame of the press, then of the finger moved, before the lift.
class BoardValueLog {
 public:
  // Finds the board by its name; logs a warning when the scene has none.
  BoardValueLog(Scene& scene, Log& log);

  // Called after each frame step.
  void Update();

 private:
  void LogTouchEdges();
  void LogBeadPosition(const char* bead, Vector3 world);

  Scene& scene_;
  const Soroban* board_ = nullptr;
  Log& log_;
  std::optional<int32_t> lastValue_;
  Vector2 lastScreenSize_;
};

}  // namespace zorvella
