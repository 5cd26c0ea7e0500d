/*
 * Turns one finger's drag into a counted or resting five-bead. OnPointerEnter searches for the
 * touch, GrabWith records its finger, world point and direction, Update applies each vertical
 * step, and Release settles height and isAdded together. Awake or Start must have set _transform
 * before a grab or a reset.
 */
#include "abacus/SorobanDama5.h"

#include "abacus/BeadRail.h"
#include "abacus/BeadTouch.h"
#include "platform/BoxCollider.h"
#include "platform/Transform.h"

namespace zorvella {

// Kept from creation on, so a board reset before the bead's first frame still finds them.
void SorobanDama5::Awake() {
  _transform = &transform();
  collider_ = GetComponent<BoxCollider>();
}

void SorobanDama5::Start() {
  _transform = &transform();
  SetLocalHeight(MAX_LOCAL_Y);
}

void SorobanDama5::Reset() {
  SetLocalHeight(MAX_LOCAL_Y);
  isAdded = false;
  // Cleared even in mid-drag, so that drag's release takes the lift branch: left anywhere above
  // 10, the bead goes back to 48 uncounted.
  _isAddProc = false;
}

void SorobanDama5::SetCounted(bool counted) {
  SetLocalHeight(counted ? MIN_LOCAL_Y : MAX_LOCAL_Y);
  isAdded = counted;
}

void SorobanDama5::OnPointerEnter(const PointerEventData&) {
  if (_isPushed || Input::touchCount() == 0) return;
  GrabWith(BeadTouch::FindGrabbingTouch(collider_, _touchIndex, _transform->position()));
}

void SorobanDama5::GrabWith(int touchIndex) {
  if (_isPushed || touchIndex < 0 || touchIndex >= Input::touchCount()) return;
  _touchIndex = touchIndex;
  _isPushed = true;
  const Touch touch = Input::GetTouch(_touchIndex);
  followedFinger_ = touch.fingerId;
  _nowMousePosi = BeadTouch::WorldPoint(touch.position);
  _nowTouchPosi = touch.position;
  _isAddProc = !isAdded;
}

void SorobanDama5::Update(float) {
  if (!_isPushed) return;
  const Vector3 local = _transform->localPosition();
  if (Input::touchCount() == 0) {
    Release(local);
    return;
  }
  if (_touchIndex >= Input::touchCount() ||
      Input::GetTouch(_touchIndex).fingerId != followedFinger_) {
    _touchIndex = BeadTouch::IndexOfFinger(followedFinger_);
    // The finger left the list without an ended phase: the same as lifting it.
    if (_touchIndex < 0) {
      _touchIndex = 0;
      Release(local);
      return;
    }
  }
  // The lifting step moves nothing, so Release judges the height that the previous step left.
  const Touch touch = Input::GetTouch(_touchIndex);
  if (BeadTouch::IsLifted(touch)) {
    Release(local);
    return;
  }

  const Vector3 p = BeadTouch::WorldPoint(touch.position);
  BeadRail::MoveClamped(*_transform, p.y - _nowMousePosi.y, MIN_LOCAL_Y, MAX_LOCAL_Y);
  // Advances even when the clamp holds the bead, so a finger that overshot an end moves the bead
  // again as soon as it turns back.
  _nowMousePosi = p;
}

void SorobanDama5::Release(Vector3 local) {
  _isPushed = false;
  const float h = _transform->localPosition().y;
  float settled = h;
  // The threshold depends on the state at the grab. From rest, a bead let go at 43 counts and
  // settles at 6, while at exactly 44 it returns to 48; from the bar, 11 uncounts it and exactly
  // 10 drops it back to 6.
  if (_isAddProc) {
    if (h == MIN_LOCAL_Y) {
      isAdded = true;
    } else if (h < MAX_LOCAL_THRESH_Y) {
      isAdded = true;
      settled = MIN_LOCAL_Y;
    } else {
      isAdded = false;
      settled = MAX_LOCAL_Y;
    }
  } else {
    if (h == MAX_LOCAL_Y) {
      isAdded = false;
    } else if (h > MIN_LOCAL_THRESH_Y) {
      isAdded = false;
      settled = MAX_LOCAL_Y;
    } else {
      isAdded = true;
      settled = MIN_LOCAL_Y;
    }
  }
  _transform->SetLocalPosition({local.x, settled, local.z});
  _nowMousePosi = Vector3::zero();
}

void SorobanDama5::SetLocalHeight(float height) { BeadRail::SetLocalHeight(*_transform, height); }

}  // namespace zorvella
