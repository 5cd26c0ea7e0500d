#include "pages/FigureDrawing.h"

#include "abacus/BoardGeometry.h"

namespace zorvella {
namespace {

using namespace BoardGeometry;
using Direction = FigureBeads::Direction;

// The unit point the work is read at stands out from the other dots of a wide board.
constexpr float kChosenUnitMarkSize = kUnitMarkSize * 1.75f;

Color BeadColor(Direction move) {
  return move == Direction::None ? kBeadColor : FigureStyle::kHighlightBead;
}

FigureDrawing::Arrow ArrowBeside(float x, float groupTop, float groupBottom, Direction move) {
  return BeadCueStyle::ArrowInGap(x, groupTop, groupBottom, move == Direction::Up);
}

void AddRod(FigureDrawing& drawing, const FigureBeads::Rod& rod, float x) {
  const float half = kBeadHeight * 0.5f;
  const float fiveY = FiveBeadY(rod.five);
  drawing.shapes.push_back(
      {ShapeKind::Bicone, {{x, fiveY}, {kBeadWidth, kBeadHeight}}, BeadColor(rod.fiveMove)});
  if (rod.fiveMove != Direction::None) {
    drawing.arrows.push_back(ArrowBeside(x, fiveY + half, fiveY - half, rod.fiveMove));
  }
  // The one-beads that move form one group, all going the same way.
  float groupTop = 0.0f, groupBottom = 0.0f;
  Direction groupMove = Direction::None;
  for (int k = 0; k < 4; ++k) {
    const Direction move = rod.oneMoves[static_cast<size_t>(k)];
    const float y = OneBeadY(k, k < rod.ones);
    drawing.shapes.push_back(
        {ShapeKind::Bicone, {{x, y}, {kBeadWidth, kBeadHeight}}, BeadColor(move)});
    if (move == Direction::None) continue;
    if (groupMove == Direction::None) groupTop = y + half;
    groupBottom = y - half;
    groupMove = move;
  }
  if (groupMove != Direction::None) {
    drawing.arrows.push_back(ArrowBeside(x, groupTop, groupBottom, groupMove));
  }
}

}  // namespace

FigureDrawing FigureDrawing::Of(const FigureBeads& beads) {
  FigureDrawing drawing;
  const int rods = beads.rodCount();
  const float panelWidth = PanelWidth(rods);
  const float panelHeight = kPanelTop - kPanelBottom;
  const float middle = (kPanelTop + kPanelBottom) * 0.5f;
  drawing.bounds = {{0.0f, middle},
                    {panelWidth + 2.0f * kFrameBorder, panelHeight + 2.0f * kFrameBorder}};
  drawing.shapes.push_back(
      {ShapeKind::RoundedRect, drawing.bounds, kFrameTint, true, kFrameCornerRadius});
  drawing.shapes.push_back(
      {ShapeKind::Rect, {{0.0f, middle}, {panelWidth, panelHeight}}, kPanelColor});
  for (int r = 0; r < rods; ++r) {
    drawing.shapes.push_back(
        {ShapeKind::Rect, {{ColumnX(rods, r), middle}, {kRodWidth, panelHeight}}, kRodColor});
  }
  for (int r = 0; r < rods; ++r) AddRod(drawing, beads.rod(r), ColumnX(rods, r));
  drawing.shapes.push_back(
      {ShapeKind::Rect, {{0.0f, 0.0f}, {panelWidth, kBarThickness}}, kBarTint, true});
  // The small board marks its units; a wide one has a dot on every third rod from its unit
  // point, the unit point's own drawn larger and in the arrows' colour.
  const bool wide = rods > FigureBeads::kRods;
  for (int r = wide ? beads.unitRod() % 3 : 0; r < (wide ? rods : 1); r += 3) {
    const bool chosen = wide && r == beads.unitRod();
    const float size = chosen ? kChosenUnitMarkSize : kUnitMarkSize;
    drawing.shapes.push_back({ShapeKind::Ellipse,
                              {{ColumnX(rods, r), 0.0f}, {size, size}},
                              chosen ? FigureStyle::kArrow : kUnitMarkColor});
  }
  // The sweep: along the bar from the leftmost rod past the rightmost, as the finger goes.
  if (beads.sweep()) {
    const float reach = kBeadWidth * 0.5f;
    drawing.arrows.push_back(
        {{ColumnX(rods, rods - 1) - reach, 0.0f}, {ColumnX(rods, 0) + reach, 0.0f}});
  }
  return drawing;
}

}  // namespace zorvella
