#include "platform/TouchList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zorvella {
namespace {

constexpr size_t kTypicalFingers = 10;

bool IsOver(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

TouchList::TouchList() {
  touches_.reserve(kTypicalFingers);
  carried_.reserve(kTypicalFingers);
  pending_.reserve(kTypicalFingers * 4);
}

void TouchList::Update(std::span<const PointerSample> samples) {
  std::erase_if(touches_, [](const Touch& touch) { return IsOver(touch.phase); });
  for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;

  pending_.assign(carried_.begin(), carried_.end());
  pending_.insert(pending_.end(), samples.begin(), samples.end());
  carried_.clear();
  for (const PointerSample& sample : pending_) Apply(sample);
}

void TouchList::Apply(PointerSample sample) {
  // A broken device or driver may report a finger at NaN or at infinity, and such a position
  // would carry into every bead height the finger moves. A press or a move there is dropped; a
  // lift or a cancel still ends the touch, where the finger last was.
  if (!std::isfinite(sample.screenPosition.x) || !std::isfinite(sample.screenPosition.y)) {
    if (sample.action == PointerAction::Down || sample.action == PointerAction::Move) return;
    const Touch* touch = FindFinger(sample.fingerId);
    sample.screenPosition = touch != nullptr ? touch->position : lastPrimary_;
  }
  if (sample.fingerId == 0) lastPrimary_ = sample.screenPosition;
  // Once one sample of a finger waits for the next frame, every later one waits behind it.
  if (IsCarried(sample.fingerId)) {
    carried_.push_back(sample);
    return;
  }
  Touch* touch = Find(sample.fingerId);
  switch (sample.action) {
    case PointerAction::Down:
      if (touch == nullptr) {
        touches_.push_back({sample.fingerId, sample.screenPosition, TouchPhase::Began});
      } else if (IsOver(touch->phase)) {
        carried_.push_back(sample);  // the finger lifted and landed again within one frame
      } else {
        // A repeated Down of a finger already down: the host lost an Up; treat it as a move.
        touch->position = sample.screenPosition;
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
      }
      break;
    case PointerAction::Move:
      // A move of a finger that is not down is the mouse hovering: only the pointer follows it.
      if (touch == nullptr || IsOver(touch->phase)) break;
      touch->position = sample.screenPosition;
      if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
      break;
    case PointerAction::Up:
    case PointerAction::Cancel:
      if (touch == nullptr || IsOver(touch->phase)) break;
      if (touch->phase == TouchPhase::Began) {
        carried_.push_back(sample);
        break;
      }
      touch->position = sample.screenPosition;
      touch->phase = sample.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      break;
  }
}

const Touch& TouchList::at(int index) const {
  if (index < 0 || index >= count()) {
    throw std::out_of_range("touch " + std::to_string(index) + " of " + std::to_string(count()));
  }
  return touches_[static_cast<size_t>(index)];
}

const Touch* TouchList::FindFinger(int fingerId) const {
  for (const Touch& touch : touches_) {
    if (touch.fingerId == fingerId) return &touch;
  }
  return nullptr;
}

Touch* TouchList::Find(int fingerId) { return const_cast<Touch*>(FindFinger(fingerId)); }

bool TouchList::IsCarried(int fingerId) const {
  return std::any_of(carried_.begin(), carried_.end(),
                     [&](const PointerSample& sample) { return sample.fingerId == fingerId; });
}

Vector2 TouchList::primaryPosition() const {
  if (const Touch* mouse = FindFinger(0)) return mouse->position;
  if (!touches_.empty()) return touches_.front().position;
  return lastPrimary_;
}

void TouchList::Clear() {
  touches_.clear();
  carried_.clear();
  pending_.clear();
}

}  // namespace zorvella
