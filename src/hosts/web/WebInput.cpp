/*
 * Gives browser pointers small finger numbers and records their events as samples in the order
 * they arrive. A slot goes from free to down, then to lifted, and back to free: Down takes it, End
 * lifts it and Clear frees it. Clear therefore has to follow each stepped frame, or lifted slots
 * stay taken and the samples are delivered again.
 */
#include "hosts/web/WebInput.h"

namespace zorvella {
namespace {

// Enough for a burst of events between two frames; more only grows the buffer once.
constexpr size_t kReservedSamples = 64;

}  // namespace

WebInput::WebInput() { samples_.reserve(kReservedSamples); }

int WebInput::Find(int pointerId) const {
  for (int i = 0; i < kMaxFingers; ++i) {
    if (slots_[i].down && slots_[i].pointerId == pointerId) return i;
  }
  return -1;
}

void WebInput::Down(int pointerId, Vector2 position) {
  if (Find(pointerId) >= 0) return;  // a second press of a pointer already down
  for (int i = 0; i < kMaxFingers; ++i) {
    Slot& slot = slots_[i];
    // A slot lifted in this frame is still taken, so one finger number never ends and starts again
    // within the same samples. If finger 0 lifts and a new press follows before Clear, the press
    // gets finger 1 when that is free.
    if (slot.down || slot.lifted) continue;
    slot = {true, false, pointerId, position};
    samples_.push_back({i, PointerAction::Down, position});
    return;
  }
}

void WebInput::Move(int pointerId, Vector2 position) {
  const int finger = Find(pointerId);
  if (finger < 0) return;
  slots_[finger].last = position;
  samples_.push_back({finger, PointerAction::Move, position});
}

void WebInput::Up(int pointerId, Vector2 position) {
  const int finger = Find(pointerId);
  if (finger >= 0) End(finger, PointerAction::Up, position);
}

void WebInput::Cancel(int pointerId) {
  const int finger = Find(pointerId);
  // A cancel brings no position, so the last one stored by Down or Move is used.
  if (finger >= 0) End(finger, PointerAction::Cancel, slots_[finger].last);
}

void WebInput::CancelAll() {
  for (int i = 0; i < kMaxFingers; ++i) {
    if (slots_[i].down) End(i, PointerAction::Cancel, slots_[i].last);
  }
}

void WebInput::End(int finger, PointerAction action, Vector2 position) {
  Slot& slot = slots_[finger];
  slot.down = false;
  slot.lifted = true;
  samples_.push_back({finger, action, position});
}

void WebInput::Clear() {
  samples_.clear();
  // Only lifted is reset: a finger still down keeps its number into the next frame.
  for (Slot& slot : slots_) slot.lifted = false;
}

bool WebInput::anyDown() const {
  for (const Slot& slot : slots_) {
    if (slot.down) return true;
  }
  return false;
}

}  // namespace zorvella
