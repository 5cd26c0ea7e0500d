#pragma once

#include "platform/Component.h"

namespace zorvella {

// A plain vertical drag of the object it sits on, by the primary pointer, without limits: held
// from pointer down to pointer up.
class SorobanScr : public Component {
 public:
  bool IsPushed() const { return _isPushed; }

  void Update(float dt) override;
  void OnPointerDown(const PointerEventData& pointer) override;
  void OnPointerUp(const PointerEventData& pointer) override;

 private:
  bool _isPushed = false;
  Vector3 _nowMousePosi;
};

}  // namespace zorvella
