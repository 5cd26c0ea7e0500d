#pragma once

#include <cstdint>
#include <optional>

#include "platform/Math.h"

namespace zorvella {

class Log;
class Scene;
class Soroban;

// For scripts that drive the real window: writes "board value N" to the log whenever the
// abacus's value changes (and once at start), and, whenever the screen size changes, where the
// units column's nearest one-bead and its five-bead are on screen, in pixels from the top left
// as window tools count them.
class BoardValueLog {
 public:
  // Finds the board by its name; logs a warning when the scene has none.
  BoardValueLog(Scene& scene, Log& log);

  // Called after each frame step.
  void Update();

 private:
  void LogBeadPosition(const char* bead, Vector3 world);

  Scene& scene_;
  const Soroban* board_ = nullptr;
  Log& log_;
  std::optional<int32_t> lastValue_;
  Vector2 lastScreenSize_;
};

}  // namespace zorvella
