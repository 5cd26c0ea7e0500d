#pragma once

#include <memory>

#include "pages/FigureDrawing.h"
#include "platform/Widget.h"

namespace zorvella {

class Material;

// A small static board in an explanation page: the value of a figure, the beads to move in the
// highlight colour and an arrow for each move. It is drawn with the playing board's shapes, and
// its frame and bar take the board's material, so it follows the colour the learner chose.
// The drawing is made once when the figure is set; a frame only copies it into the draw list.
class AbacusFigure : public Widget {
 public:
  std::shared_ptr<Material> material;

  // Shows `beads` fitted into the element's box (keeping the board's proportions).
  void SetBeads(const FigureBeads& beads);
  const FigureBeads& beads() const { return beads_; }
  // The box the frame takes in reference units.
  Rect FrameRect() const;

  void Draw(DrawContext& context) const override;

 private:
  float Scale() const;

  FigureBeads beads_;
  FigureDrawing drawing_ = FigureDrawing::Of(beads_);
};

}  // namespace zorvella
