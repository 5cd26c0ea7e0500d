#pragma once

#include <cstdint>
#include <optional>

namespace zorvella {

class Log;
class Scene;
class Soroban;

// Writes "board value N" to the log whenever the abacus's value changes (and once at start),
// so that a script driving the real window can see what a drag did.
class BoardValueLog {
 public:
  // Finds the board by its name; logs a warning when the scene has none.
  BoardValueLog(Scene& scene, Log& log);

  // Called after each frame step.
  void Update();

 private:
  const Soroban* board_ = nullptr;
  Log& log_;
  std::optional<int32_t> last_;
};

}  // namespace zorvella
