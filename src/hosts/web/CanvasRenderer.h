#pragma once

#include "platform/ScreenMapping.h"
#include "hosts/web/CanvasText.h"
#include "platform/DrawList.h"

namespace zorvella {

// Translates a draw list into Canvas 2D calls on the page's canvas: the letterbox bars, the
// reference area's background, then every command in order, with the canvas's own
// anti-aliasing. Shapes are drawn in reference units through one transform; texts in pixels.
// While a finger drags a bead, only the area that changed is drawn again.
class CanvasRenderer {
 public:
  // Draws the whole frame, or, given `area` (reference units), only what lies in it: the
  // background there and the shapes that reach into it, every text clipped to it.
  void Draw(const DrawList& list, const ScreenMapping& map, const Rect* area = nullptr);
  CanvasText& texts() { return texts_; }

 private:
  CanvasText texts_;
};

}  // namespace zorvella
