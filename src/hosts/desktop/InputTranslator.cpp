/*
 * Gathers SDL events into one frame's input. Translate sorts each event and stores pointer samples
 * in drawable pixels and text as bytes in one shared string; Collect hands out views of those
 * buffers, and Clear empties them once the frame has been stepped. Which button and fingers are
 * down outlives Clear, since a press may last many frames. The geometry must be set before the
 * events it applies to, because positions are converted as they arrive.
 */
#include "hosts/desktop/InputTranslator.h"

namespace zorvella {
namespace {

constexpr int kMouseFinger = 0;
// Slot i is reported as finger i + 1, so touch ids run from 1 to kMaxFingers.
constexpr int kFirstTouchFinger = 1;
// Enough for a burst of events between two frames; more only grows the buffers once.
constexpr size_t kReservedSamples = 64;

}  // namespace

InputTranslator::InputTranslator() {
  pointers_.reserve(kReservedSamples);
  pendingText_.reserve(kReservedSamples);
  textBytes_.reserve(kReservedSamples * SDL_TEXTINPUTEVENT_TEXT_SIZE);
  text_.reserve(kReservedSamples);
}

// Samples already gathered keep the positions worked out with the former sizes.
void InputTranslator::SetWindowGeometry(Vector2 windowSize, Vector2 pixelSize) {
  windowSize_ = windowSize;
  pixelSize_ = pixelSize;
}

Vector2 InputTranslator::MousePixels(int x, int y) const {
  // SDL counts from the top-left pixel's corner; the engine wants pixel centres, y up.
  const float sx = windowSize_.x > 0.0f ? pixelSize_.x / windowSize_.x : 1.0f;
  // A window without a size maps one to one, which avoids dividing by zero.
  const float sy = windowSize_.y > 0.0f ? pixelSize_.y / windowSize_.y : 1.0f;
  // Example: in a 360 x 640 window with 720 x 1280 pixels both factors are 2, so a click at (0, 0)
  // gives (1, 1279).
  return {(static_cast<float>(x) + 0.5f) * sx, pixelSize_.y - (static_cast<float>(y) + 0.5f) * sy};
}

// SDL gives touches as fractions of the window from its top left, so no window size is needed: y =
// 0.25 on 1280 pixels gives 960.
Vector2 InputTranslator::TouchPixels(float x, float y) const {
  return {x * pixelSize_.x, (1.0f - y) * pixelSize_.y};
}

// Both ids must match, and a slot lifted this frame is no longer found.
int InputTranslator::FindSlot(SDL_TouchID touch, SDL_FingerID finger) const {
  for (int i = 0; i < kMaxFingers; ++i) {
    const FingerSlot& slot = fingers_[i];
    if (slot.down && slot.touch == touch && slot.finger == finger) return i;
  }
  return -1;
}

// Example: if the finger in slot 0 lifts and another lands before Clear, the new one takes slot 1
// and is reported as finger 2. Returns -1 when no slot is free.
int InputTranslator::FreeSlot() const {
  for (int i = 0; i < kMaxFingers; ++i) {
    if (!fingers_[i].down && !fingers_[i].lifted) return i;
  }
  return -1;
}

bool InputTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& button = event.button;
      if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return false;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (down == mouseDown_) return false;  // a repeat of a state already reported
      mouseDown_ = down;
      lastMouse_ = MousePixels(button.x, button.y);
      AddPointer(kMouseFinger, down ? PointerAction::Down : PointerAction::Up, lastMouse_);
      return true;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& motion = event.motion;
      // Movement with no button held is not input for the engine, as there is no hovering pointer.
      if (motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
      lastMouse_ = MousePixels(motion.x, motion.y);
      AddPointer(kMouseFinger, PointerAction::Move, lastMouse_);
      return true;
    }
    case SDL_FINGERDOWN: {
      const SDL_TouchFingerEvent& touch = event.tfinger;
      if (touch.touchId == SDL_MOUSE_TOUCHID || FindSlot(touch.touchId, touch.fingerId) >= 0) {
        return false;
      }
      const int slot = FreeSlot();
      if (slot < 0) return false;
      fingers_[slot] = {true, false, touch.touchId, touch.fingerId};
      lastFinger_[slot] = TouchPixels(touch.x, touch.y);
      AddPointer(kFirstTouchFinger + slot, PointerAction::Down, lastFinger_[slot]);
      return true;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& touch = event.tfinger;
      if (touch.touchId == SDL_MOUSE_TOUCHID) return false;
      const int slot = FindSlot(touch.touchId, touch.fingerId);
      // A finger that got no slot, or that CancelAll ended, stays ignored until it touches down
      // again.
      if (slot < 0) return false;
      lastFinger_[slot] = TouchPixels(touch.x, touch.y);
      const bool up = event.type == SDL_FINGERUP;
      // Done after FindSlot, because this wipes the ids by which the slot is found.
      if (up) fingers_[slot] = {false, true, 0, 0};
      AddPointer(kFirstTouchFinger + slot, up ? PointerAction::Up : PointerAction::Move,
                 lastFinger_[slot]);
      return true;
    }
    case SDL_TEXTINPUT:
      AddText(TextAction::Commit, event.text.text);
      return true;
    case SDL_TEXTEDITING:
      AddText(TextAction::Composition, event.edit.text);
      return true;
    case SDL_TEXTEDITING_EXT:  // a composition too long for SDL_TEXTEDITING's fixed buffer
      AddText(TextAction::Composition, event.editExt.text != nullptr ? event.editExt.text : "");
      return true;
    case SDL_KEYDOWN:
      switch (event.key.keysym.sym) {
        // Key-downs that SDL repeats while a key is held pass as well, each adding one sample.
        case SDLK_BACKSPACE:
          AddText(TextAction::Backspace, "");
          return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          AddText(TextAction::Submit, "");
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

// Uses the last reported positions, since no event brings one. The real release that may follow
// finds nothing down and is dropped, so a pointer does not end twice.
void InputTranslator::CancelAll() {
  if (mouseDown_) {
    mouseDown_ = false;
    AddPointer(kMouseFinger, PointerAction::Cancel, lastMouse_);
  }
  for (int i = 0; i < kMaxFingers; ++i) {
    if (!fingers_[i].down) continue;
    fingers_[i] = {false, true, 0, 0};
    AddPointer(kFirstTouchFinger + i, PointerAction::Cancel, lastFinger_[i]);
  }
}

void InputTranslator::AddPointer(int fingerId, PointerAction action, Vector2 screenPosition) {
  pointers_.push_back({fingerId, action, screenPosition});
}

void InputTranslator::AddText(TextAction action, std::string_view text) {
  // The offset is taken before the bytes are appended: "ab" and then "c" give offsets 0 and 2 with
  // lengths 2 and 1.
  pendingText_.push_back({action, textBytes_.size(), text.size()});
  textBytes_.append(text);
}

FrameInput InputTranslator::Collect() {
  // Rebuilt from scratch, so collecting twice does not double the text.
  text_.clear();
  for (const PendingText& pending : pendingText_) {
    text_.push_back(
        {pending.action, std::string_view(textBytes_).substr(pending.offset, pending.length)});
  }
  FrameInput input;
  input.screenSize = pixelSize_;
  input.pointers = pointers_;
  input.text = text_;
  return input;
}

void InputTranslator::Clear() {
  pointers_.clear();
  pendingText_.clear();
  textBytes_.clear();
  text_.clear();
  // Frees the ids of lifted fingers for the next frame; slots still down are left alone.
  for (FingerSlot& slot : fingers_) slot.lifted = false;
}

}  // namespace zorvella
