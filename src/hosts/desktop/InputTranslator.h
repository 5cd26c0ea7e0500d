#pragma once

#include <SDL.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"

namespace zorvella {

// Turns SDL's mouse, touch and keyboard events into the engine's pointer and text samples of
// one frame. The mouse (left button) is finger 0; touch fingers get ids from 1 up, so a mouse
// and fingers never share an id. Mouse events that SDL makes up from touches, and touches it
// makes up from the mouse, are dropped so that nothing is counted twice.
class InputTranslator {
 public:
  // At most this many fingers are followed at once; further ones are ignored until one lifts.
  static constexpr int kMaxFingers = 10;

  InputTranslator();

  // The window's size in SDL's window coordinates and in drawable pixels (they differ on a
  // high-density display); events are mapped from the first to the second.
  void SetWindowGeometry(Vector2 windowSize, Vector2 pixelSize);

  // Takes one event; returns whether it was input for the engine. The text of an
  // SDL_TEXTEDITING_EXT event is copied; freeing it stays with the caller.
  bool Translate(const SDL_Event& event);
  // Ends every pointer that is down with Cancel, e.g. when the window loses the focus.
  void CancelAll();

  // The samples gathered since the last Clear; valid until the next Translate or Clear.
  FrameInput Collect();
  // Forgets the frame's samples; called after the frame has been stepped.
  void Clear();

  bool empty() const { return pointers_.empty() && pendingText_.empty(); }

 private:
  struct FingerSlot {
    bool down = false;
    bool lifted = false;  // lifted this frame: the id is reused only from the next frame on
    SDL_TouchID touch = 0;
    SDL_FingerID finger = 0;
  };
  // A text sample whose characters are kept in textBytes_, so that the views handed to the
  // engine are taken only once no more bytes will be appended.
  struct PendingText {
    TextAction action = TextAction::Commit;
    size_t offset = 0;
    size_t length = 0;
  };

  void AddPointer(int fingerId, PointerAction action, Vector2 screenPosition);
  void AddText(TextAction action, std::string_view text);
  Vector2 MousePixels(int x, int y) const;
  Vector2 TouchPixels(float x, float y) const;
  int FindSlot(SDL_TouchID touch, SDL_FingerID finger) const;
  int FreeSlot() const;

  Vector2 windowSize_{720.0f, 1280.0f};
  Vector2 pixelSize_{720.0f, 1280.0f};
  bool mouseDown_ = false;
  Vector2 lastMouse_;
  std::array<FingerSlot, kMaxFingers> fingers_{};
  std::array<Vector2, kMaxFingers> lastFinger_{};
  std::vector<PointerSample> pointers_;
  std::vector<PendingText> pendingText_;
  std::string textBytes_;
  std::vector<TextSample> text_;
};

}  // namespace zorvella
