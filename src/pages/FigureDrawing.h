#pragma once

#include <vector>

#include "abacus/BeadCue.h"
#include "pages/FigureBeads.h"
#include "platform/Math.h"
#include "platform/ShapeRenderer.h"

namespace zorvella {

// A figure's board as flat shapes in the board's own units (the centre of the bar at the
// origin), made from the playing board's geometry: the frame, the panel, the rods, the bar with
// the unit dot, the bicone beads (the ones to move in the highlight colour) and an arrow in the
// gap each moving group of beads travels into. The scene's figure element and the printed pages
// draw from this.
struct FigureDrawing {
  struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    Rect box;
    Color color;
    bool boardColored = false;  // multiplied by the board's colour, as the frame and bar are
    float cornerRadius = 0.0f;
  };
  using Arrow = BeadCueStyle::Arrow;

  std::vector<Shape> shapes;  // back to front
  std::vector<Arrow> arrows;  // over the shapes
  Rect bounds;                // the frame's outer box

  static FigureDrawing Of(const FigureBeads& beads);
};

// The figures mark their moves as the coach marks the live board.
namespace FigureStyle = BeadCueStyle;

}  // namespace zorvella
