#pragma once

#include <array>
#include <vector>

#include "platform/Input.h"

namespace zorvella {

// Gathers the page's pointer events between two frames as the engine's pointer samples. Each
// browser pointerId (a finger, a pen, the mouse) gets a finger id of its own from 0 up, held
// while it is down and reused only from the frame after it lifted.
class WebInput {
 public:
  static constexpr int kMaxFingers = 10;

  WebInput();

  // Positions are canvas pixels, origin bottom-left, y up. A pointer that is not down is
  // ignored by Move, Up and Cancel; one beyond the finger limit is ignored until one lifts.
  void Down(int pointerId, Vector2 position);
  void Move(int pointerId, Vector2 position);
  void Up(int pointerId, Vector2 position);
  void Cancel(int pointerId);
  // Ends every pointer that is down as cancelled: the page was hidden.
  void CancelAll();

  std::span<const PointerSample> samples() const { return samples_; }
  // Forgets the frame's samples; called after the frame has been stepped.
  void Clear();
  bool anyDown() const;

 private:
  struct Slot {
    bool down = false;
    bool lifted = false;
    int pointerId = 0;
    Vector2 last;
  };

  int Find(int pointerId) const;
  void End(int finger, PointerAction action, Vector2 position);

  std::array<Slot, kMaxFingers> slots_{};
  std::vector<PointerSample> samples_;
};

}  // namespace zorvella
