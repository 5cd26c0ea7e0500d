#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/DrawList.h"

namespace zorvella {

// A copy of the last presented draw list, to tell whether a new frame looks any different.
// The texts are copied too: a draw list's text views point into the labels that drew it, and a
// label may have rewritten (or reallocated) its string by the time the next frame is compared.
// Taking a snapshot reuses the storage, so it allocates only while the frames grow.
class FrameSnapshot {
 public:
  bool Matches(const DrawList& list) const;
  // Where a text command paints, from a host that lays texts out itself (a text may paint
  // beyond its box, so its box alone does not bound it).
  using TextBounds = std::function<Rect(const DrawCommand&)>;

  // Where `list` differs from the snapshot: the union of the bounds of every command that
  // changed, as it was and as it is. False when the whole frame must be drawn again: there is
  // no snapshot, commands were added, removed or reordered into other kinds, a polygon's
  // outline was resized, or a text changed and no `textBounds` says where texts paint.
  bool ChangedArea(const DrawList& list, Rect& area, const TextBounds& textBounds = {}) const;
  void Take(const DrawList& list);
  // Makes the next Matches fail, e.g. after the window was resized or uncovered.
  void Invalidate() { valid_ = false; }

 private:
  // The same commands as the snapshot's, each with the same text.
  bool SameTexts(const DrawList& list) const;

  std::vector<DrawCommand> commands_;
  std::vector<DrawVertex> vertices_;
  std::string texts_;
  bool valid_ = false;
};

}  // namespace zorvella
