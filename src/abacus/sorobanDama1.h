#pragma once

#include <array>
#include <cstdint>

#include "platform/Component.h"

namespace zorvella {

class BoxCollider;

// One of the four one-beads of a column. A finger drags it along the rod; it pushes the beads
// between it and the bar (or below it) along, and on release the move commits when the bead
// left its starting height by 4 units or more, else everything snaps back. While it is dragged
// the other three one-beads of its column are locked.
//
// Heights are local y in the column's space; the bar is above. Frame by frame:
//   grab (pointer enters)  -> Dragging, the others Locked; direction = toward the bar if the
//                             bead did not count yet
//   each step, dragging    -> follow the touch nearest to last step's; move and clamp beads
//   touch lifted / list empty -> release: commit or cancel, unlock the others
// Flags change only at release, so the board reads the value from before the drag meanwhile.
class sorobanDama1 : public Component {
 public:
  float MIN_LOCAL_Y = 0.0f;  // rest height, away from the bar
  float MAX_LOCAL_Y = 0.0f;  // counted height, against the bar or the bead above
  int32_t MY_INDEX = 0;      // 0 nearest the bar; equals the bead's child position

  bool isAdded = false;  // stands at its counted height and counts

  void setControlFlg(bool enable) { isControled = enable; }
  void setAddForce(bool isaddope);
  void setCancel();
  void Reset();
  // The grab of OnPointerEnter by the touch at `touchIndex` (a finger that landed near the bead).
  void GrabWith(int touchIndex);

  bool IsSelected() const { return _isSelected; }
  bool IsControled() const { return isControled; }

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnPointerEnter(const PointerEventData& pointer) override;

 private:
  void SetLocalHeight(float height);
  // Moves one-bead `k` of the column by `dy` world units, within its own rest and counted
  // heights.
  void MoveBead(int k, float dy);
  void Release();

  float MIN_LOCAL_THRESH_Y = 0.0f;
  float MAX_LOCAL_THRESH_Y = 0.0f;
  bool _isSelected = false;
  Vector3 _nowMousePosi;
  Vector2 _nowTouchPosi;
  Transform* _transform = nullptr;
  std::array<Transform*, 4> _damaTransforms{};
  std::array<sorobanDama1*, 4> _damaScripts{};
  bool _isAddProc = false;
  bool isControled = false;
  int32_t _touchIndex = 0;
  const BoxCollider* collider_ = nullptr;
};

}  // namespace zorvella
