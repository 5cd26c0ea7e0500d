#pragma once

#include "abacus/SorobanDama5.h"
#include "platform/Math.h"

namespace zorvella::BoardGeometry {

// The board's shapes in its own units (scale 1 is reference units), with the centre of the bar
// as origin. The playing board and every drawing of a board (the explanation pages' figures,
// their printed copies) are made from these, so a figure looks like the board under it.
constexpr float kColumnPitch = 92.0f;
constexpr float kBeadWidth = 84.0f;
constexpr float kBeadHeight = 40.0f;
constexpr float kBarThickness = 16.0f;
constexpr float kBarBottom = -kBarThickness * 0.5f;
constexpr float kBarTop = kBarThickness * 0.5f;
// How far a one-bead travels between rest and the bar: the five-bead's fixed travel, 48 - 6.
constexpr float kOneBeadTravel = SorobanDama5::MAX_LOCAL_Y - SorobanDama5::MIN_LOCAL_Y;
// The five-bead's frame sits where local height 6 puts the bead's lower edge on the bar.
constexpr float kFiveFrameY = kBarTop + kBeadHeight * 0.5f - SorobanDama5::MIN_LOCAL_Y;
constexpr float kDeckClearance = 2.0f;
constexpr float kPanelTop =
    kFiveFrameY + SorobanDama5::MAX_LOCAL_Y + kBeadHeight * 0.5f + kDeckClearance;
constexpr float kPanelBottom = kBarBottom - 4.0f * kBeadHeight - kOneBeadTravel - kDeckClearance;
constexpr float kFrameBorder = 22.0f;
constexpr float kFrameCornerRadius = 14.0f;
constexpr float kRodWidth = 6.0f;
constexpr float kUnitMarkSize = 8.0f;
// The unit point a multiplication or a division is read at stands out from the other dots.
constexpr float kUnitPointMarkSize = kUnitMarkSize * 1.75f;

constexpr float PanelWidth(int columns) {
  return static_cast<float>(columns - 1) * kColumnPitch + kBeadWidth + 12.0f;
}
// The x of column `index` (0 the units, rightmost) on a board of `columns` columns.
constexpr float ColumnX(int columns, int index) {
  return (static_cast<float>(columns - 1) * 0.5f - static_cast<float>(index)) * kColumnPitch;
}
// The centre height of one-bead k (0 nearest the bar), counted or at rest.
constexpr float OneBeadY(int k, bool counted) {
  const float atBar = kBarBottom - kBeadHeight * (static_cast<float>(k) + 0.5f);
  return counted ? atBar : atBar - kOneBeadTravel;
}
// The centre height of the five-bead, counted or at rest.
constexpr float FiveBeadY(bool counted) {
  return kFiveFrameY + (counted ? SorobanDama5::MIN_LOCAL_Y : SorobanDama5::MAX_LOCAL_Y);
}

constexpr Color kFrameTint{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBarTint{0.8f, 0.8f, 0.8f, 1.0f};
constexpr Color kPanelColor{0.94f, 0.9f, 0.82f, 1.0f};
constexpr Color kRodColor{0.55f, 0.47f, 0.36f, 1.0f};
constexpr Color kBeadColor{0.3f, 0.17f, 0.09f, 1.0f};
constexpr Color kUnitMarkColor{0.97f, 0.93f, 0.85f, 1.0f};
// The board's colour as first saved (142, 35, 5); the settings screen applies the saved one.
constexpr Color kDefaultBoardColor = Color32{142, 35, 5, 255}.ToColor();

}  // namespace zorvella::BoardGeometry
