#pragma once

#include <span>
#include <vector>

#include "platform/Input.h"

namespace zorvella {

// The frame's touches, built from the host's pointer samples.
//
// Per finger, frame by frame:
//   Down            -> Began (appended to the list)
//   Move            -> Moved (a touch that began this frame stays Began, at the new position)
//   no sample       -> Stationary
//   Up / Cancel     -> Ended / Canceled, kept for that one frame, gone the frame after
// A frame never shows two edges of one finger: a Down and an Up of the same finger in one frame
// (a quick tap, or a host that batches) carry the Up and everything after it for that finger
// over to the next frame, so every behaviour sees the touch begin and then end.
class TouchList {
 public:
  TouchList();

  // Starts a new frame with this frame's samples, in the order the host saw them.
  void Update(std::span<const PointerSample> samples);

  int count() const { return static_cast<int>(touches_.size()); }
  // Throws std::out_of_range outside [0, count()).
  const Touch& at(int index) const;
  const Touch* FindFinger(int fingerId) const;
  std::span<const Touch> touches() const { return touches_; }

  // The mouse, or the first finger when there is no finger 0; where finger 0 last was otherwise.
  Vector2 primaryPosition() const;

  // Forgets every touch and carried sample (a restart, a lost window focus).
  void Clear();

 private:
  void Apply(PointerSample sample);
  Touch* Find(int fingerId);
  bool IsCarried(int fingerId) const;

  std::vector<Touch> touches_;
  std::vector<PointerSample> carried_;  // samples held back for the next frame
  std::vector<PointerSample> pending_;  // this frame's work list: carried ones, then new ones
  Vector2 lastPrimary_;
};

}  // namespace zorvella
