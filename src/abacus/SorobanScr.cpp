/*
 * Drags the object by the change in the pointer's world height since the last step, so it keeps
 * its offset from the pointer instead of jumping to it; x and z stay put.
 */
#include "abacus/SorobanScr.h"

#include "abacus/BeadTouch.h"
#include "platform/Transform.h"

namespace zorvella {

void SorobanScr::OnPointerDown(const PointerEventData&) {
  _isPushed = true;
  _nowMousePosi = BeadTouch::WorldPoint(Input::mousePosition());
}

void SorobanScr::Update(float) {
  if (!_isPushed) return;
  const Vector3 p = BeadTouch::WorldPoint(Input::mousePosition());
  transform().SetPosition(transform().position() + Vector3(0.0f, p.y - _nowMousePosi.y, 0.0f));
  _nowMousePosi = p;
}

void SorobanScr::OnPointerUp(const PointerEventData&) {
  _isPushed = false;
  _nowMousePosi = Vector3::zero();
}

}  // namespace zorvella
