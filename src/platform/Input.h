#pragma once

#include <span>
#include <string_view>

#include "platform/Math.h"

namespace zorvella {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger of this frame's touch list. Positions are screen pixels, origin bottom-left, y up.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  TouchPhase phase = TouchPhase::Began;
};

// What the host saw of one pointer since the last frame. The mouse is finger 0 on the desktop.
enum class PointerAction { Down, Move, Up, Cancel };

struct PointerSample {
  int fingerId = 0;
  PointerAction action = PointerAction::Down;
  Vector2 screenPosition;  // pixels, origin bottom-left, y up
};

// Text typed into the focused text input: committed text, the IME's composition in progress,
// or an editing key.
enum class TextAction { Commit, Composition, Backspace, Submit };

struct TextSample {
  TextAction action = TextAction::Commit;
  std::string_view text;  // UTF-8; empty for the editing keys
};

// Everything a host hands the engine for one frame.
struct FrameInput {
  Vector2 screenSize{720.0f, 1280.0f};  // the window's drawable size in pixels
  std::span<const PointerSample> pointers;
  std::span<const TextSample> text;
};

// The touch list of the frame being stepped, read by behaviours in Update, as engines offer it.
// Touches that ended or were cancelled stay in the list for the frame in which they ended.
class Input {
 public:
  static int touchCount();
  // `index` must be in [0, touchCount()).
  static Touch GetTouch(int index);
  // The primary pointer's screen position (the mouse, or the first finger).
  static Vector2 mousePosition();
};

}  // namespace zorvella
