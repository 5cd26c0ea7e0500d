#include "abacus/sorobanDama1.h"

#include <stdexcept>
#include <string>

#include "abacus/BeadRail.h"
#include "abacus/BeadTouch.h"
#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace zorvella {
namespace {

// A move shorter than this, in local units, snaps back on release.
constexpr float kCommitDistance = 4.0f;

}  // namespace

// The transform and collider are kept from creation on, so a board reset that comes before
// the bead's first frame still finds them.
void sorobanDama1::Awake() {
  _transform = &transform();
  collider_ = GetComponent<BoxCollider>();
}

void sorobanDama1::Start() {
  MIN_LOCAL_THRESH_Y = MIN_LOCAL_Y + kCommitDistance;
  MAX_LOCAL_THRESH_Y = MAX_LOCAL_Y - kCommitDistance;
  _transform = &transform();
  SetLocalHeight(MIN_LOCAL_Y);

  // Collected whole or not at all: a bead with a partial column, or whose index is not its own
  // place in it, would reach past its neighbours; left uncollected it ignores every grab.
  std::array<Transform*, 4> transforms{};
  std::array<sorobanDama1*, 4> scripts{};
  Transform* column = _transform->parent();
  for (int i = 0; i < 4; ++i) {
    Transform* child = column && i < column->childCount() ? column->GetChild(i) : nullptr;
    sorobanDama1* script = child ? child->gameObject().GetComponent<sorobanDama1>() : nullptr;
    if (!script) {
      throw std::logic_error("one-bead " + gameObject().Path() + ": child " + std::to_string(i) +
                             " of its column is not a one-bead");
    }
    transforms[i] = child;
    scripts[i] = script;
  }
  if (MY_INDEX < 0 || MY_INDEX > 3 || scripts[MY_INDEX] != this) {
    throw std::logic_error("one-bead " + gameObject().Path() + ": MY_INDEX " +
                           std::to_string(MY_INDEX) + " is not its place in its column");
  }
  _damaTransforms = transforms;
  _damaScripts = scripts;
}

void sorobanDama1::setAddForce(bool isaddope) {
  isAdded = isaddope;
  SetLocalHeight(isaddope ? MAX_LOCAL_Y : MIN_LOCAL_Y);
}

void sorobanDama1::setCancel() { SetLocalHeight(isAdded ? MAX_LOCAL_Y : MIN_LOCAL_Y); }

void sorobanDama1::Reset() {
  SetLocalHeight(MIN_LOCAL_Y);
  _isSelected = false;
  isAdded = false;
  _isAddProc = false;
  isControled = false;
}

void sorobanDama1::OnPointerEnter(const PointerEventData&) {
  // Until Start has collected the column there is nothing to push or lock.
  if (isControled || Input::touchCount() == 0 || !_damaScripts[0]) return;
  GrabWith(BeadTouch::FindGrabbingTouch(collider_, _touchIndex, _transform->position()));
}

void sorobanDama1::GrabWith(int touchIndex) {
  if (isControled || touchIndex < 0 || touchIndex >= Input::touchCount() || !_damaScripts[0]) {
    return;
  }
  _touchIndex = touchIndex;
  _isSelected = true;
  for (int i = 0; i < 4; ++i) {
    if (i != MY_INDEX) _damaScripts[i]->isControled = true;
  }
  const Touch touch = Input::GetTouch(_touchIndex);
  _nowMousePosi = BeadTouch::WorldPoint(touch.position);
  _nowTouchPosi = touch.position;
  _isAddProc = !isAdded;
}

void sorobanDama1::Update(float) {
  if (isControled || !_isSelected) return;
  if (Input::touchCount() == 0) {
    Release();
    return;
  }
  const Touch touch = Input::GetTouch(BeadTouch::NearestTouch(_nowTouchPosi));
  _nowTouchPosi = touch.position;
  if (BeadTouch::IsLifted(touch)) {
    Release();
    return;
  }

  const Vector3 p = BeadTouch::WorldPoint(touch.position);
  const float dy = p.y - _nowMousePosi.y;
  if (_isAddProc) {
    // Toward the bar: every bead between this one and the bar that is not there yet comes along.
    for (int k = MY_INDEX; k >= 0; --k) {
      if (!_damaScripts[k]->isAdded) MoveBead(k, dy);
    }
  } else {
    // Away from the bar: every counted bead from this one down comes along.
    for (int k = MY_INDEX; k <= 3; ++k) {
      if (_damaScripts[k]->isAdded) MoveBead(k, dy);
    }
  }
  _nowMousePosi = p;
}

void sorobanDama1::Release() {
  _isSelected = false;
  for (int i = 0; i < 4; ++i) {
    if (i != MY_INDEX) _damaScripts[i]->isControled = false;
  }

  const float h = _transform->localPosition().y;
  if (_isAddProc) {
    if (h == MAX_LOCAL_Y || h >= MIN_LOCAL_THRESH_Y) {
      for (int k = MY_INDEX; k >= 0; --k) _damaScripts[k]->setAddForce(true);
    } else {
      for (int k = 0; k <= 3; ++k) _damaScripts[k]->setCancel();
    }
  } else {
    if (h == MIN_LOCAL_Y || h <= MAX_LOCAL_THRESH_Y) {
      for (int k = MY_INDEX; k <= 3; ++k) _damaScripts[k]->setAddForce(false);
    } else {
      for (int k = MY_INDEX; k <= 3; ++k) _damaScripts[k]->setCancel();
    }
  }
  _nowMousePosi = Vector3::zero();
}

void sorobanDama1::SetLocalHeight(float height) { BeadRail::SetLocalHeight(*_transform, height); }

void sorobanDama1::MoveBead(int k, float dy) {
  const sorobanDama1& bead = *_damaScripts[k];
  BeadRail::MoveClamped(*_damaTransforms[k], dy, bead.MIN_LOCAL_Y, bead.MAX_LOCAL_Y);
}

}  // namespace zorvella
