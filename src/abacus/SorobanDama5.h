#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace zorvella {

class BoxCollider;

// The five-bead of a column, above the bar. It counts when down against the bar (local y 6) and
// rests up at 48, in its parent's space. A finger drags it; on release it commits once it left
// its starting height by more than 4 units (down past 44, or up past 10), else it snaps back.
// It pushes nothing, locks nothing and is locked by nothing.
//
//   grab (pointer enters, not already dragged) -> Dragging, following the finger found
//   each step, dragging -> move by the finger's dy, clamped to 6 .. 48
//   that finger lifted / gone, or the list empty -> release: decide isAdded, snap to 6 or 48
// A second finger entering the bead during a drag is ignored. Reset moves the bead and clears
// its flags but leaves a drag in progress running; its release then decides afresh.
class SorobanDama5 : public Component {
 public:
  static constexpr float MIN_LOCAL_Y = 6.0f;          // counted, against the bar
  static constexpr float MAX_LOCAL_Y = 48.0f;         // rest
  static constexpr float MIN_LOCAL_THRESH_Y = 10.0f;  // a lift must pass this to uncount
  static constexpr float MAX_LOCAL_THRESH_Y = 44.0f;  // a push down must pass this to count

  bool isAdded = false;

  void Reset();
  // Counts (down at the bar) or rests at once: a replay's move, not a finger's.
  void SetCounted(bool counted);
  // The grab of OnPointerEnter by the touch at `touchIndex` (a finger that landed near the bead).
  void GrabWith(int touchIndex);

  bool IsPushed() const { return _isPushed; }

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnPointerEnter(const PointerEventData& pointer) override;

 private:
  void Release(Vector3 local);
  void SetLocalHeight(float height);

  bool _isPushed = false;
  Vector3 _nowMousePosi;
  Vector2 _nowTouchPosi;
  Transform* _transform = nullptr;
  bool _isAddProc = false;
  int32_t _touchIndex = 0;
  // The finger found at the grab. The touch index alone goes stale when an earlier touch
  // leaves the list, so each step re-finds this finger's index.
  int followedFinger_ = 0;
  const BoxCollider* collider_ = nullptr;
};

}  // namespace zorvella
