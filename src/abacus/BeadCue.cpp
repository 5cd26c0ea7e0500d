/*
 * Turns proposed bead moves into marks on the board, and works out and draws the arrows for them.
 * Light checks the moves against the digits the columns show and stores the accepted groups with a
 * tone and a new version number. The columns share that one cue: Update recolours a column's beads
 * when the version has changed, while Draw reads the groups and the glow afresh on every call.
 * Group spans and gap arrows are worked out in the column's own units, and Draw places and scales
 * them just before they go into the draw list.
 */
#include "abacus/BeadCue.h"

#include <cmath>

#include "abacus/BoardGeometry.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"
#include "platform/DrawList.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ShapeRenderer.h"
#include "platform/Transform.h"

namespace zorvella {

using namespace BoardGeometry;

namespace BeadCueStyle {

// Y grows upwards, so the up arrow starts above groupTop and the down arrow below groupBottom. The
// inset comes off both ends: the arrow is one bead's travel less twice kArrowInset, 6 units.
Arrow ArrowInGap(float x, float groupTop, float groupBottom, bool up) {
  if (up) return {{x, groupTop + kArrowInset}, {x, groupTop + kOneBeadTravel - kArrowInset}};
  return {{x, groupBottom - kArrowInset}, {x, groupBottom - kOneBeadTravel + kArrowInset}};
}

void DrawArrow(DrawList& list, const Arrow& arrow, float scale, Color color) {
  const float halfHead = kArrowHeadWidth * scale * 0.5f;
  // The axis test is an exact comparison of the two heights, so a sideways arrow must be given the
  // same y at both ends.
  if (arrow.across()) {
    const float dir = arrow.head.x > arrow.tail.x ? 1.0f : -1.0f;
    const float neckX = arrow.head.x - dir * kArrowHeadLength * scale;
    DrawCommand& shaft = list.Add(DrawKind::Rect);
    shaft.box = {{(arrow.tail.x + neckX) * 0.5f, arrow.tail.y},
                 {std::abs(neckX - arrow.tail.x), kArrowShaft * scale}};
    shaft.color = color;
    DrawCommand& tip = list.AddPolygon(color);
    list.AddVertex(tip, {neckX, arrow.head.y - halfHead}, color);
    list.AddVertex(tip, arrow.head, color);
    list.AddVertex(tip, {neckX, arrow.head.y + halfHead}, color);
    return;
  }
  const float dir = arrow.head.y > arrow.tail.y ? 1.0f : -1.0f;
  // The shaft stops where the head begins, so a translucent colour is not laid down twice. At
  // scale 1, an arrow from y 0 to y 100 has its neck at 80, and its shaft is 80 long, centred on
  // 40.
  const float neckY = arrow.head.y - dir * kArrowHeadLength * scale;
  DrawCommand& shaft = list.Add(DrawKind::Rect);
  shaft.box = {{arrow.tail.x, (arrow.tail.y + neckY) * 0.5f},
               {kArrowShaft * scale, std::abs(neckY - arrow.tail.y)}};
  shaft.color = color;
  DrawCommand& tip = list.AddPolygon(color);
  list.AddVertex(tip, {arrow.head.x - halfHead, neckY}, color);
  list.AddVertex(tip, arrow.head, color);
  list.AddVertex(tip, {arrow.head.x + halfHead, neckY}, color);
}

}  // namespace BeadCueStyle

namespace {

constexpr float kGlowMargin = 7.0f;
constexpr float kGlowPeriod = 1.6f;  // seconds per breath
constexpr float kTwoPi = 6.2831853f;
constexpr float kUndoRingGrowth = 1.1f;

// The group's beads where they stand before the move, in the column's units: top and bottom.
void GroupSpan(const LitGroup& group, float& top, float& bottom) {
  const float half = kBeadHeight * 0.5f;
  if (group.five) {
    const float y = FiveBeadY(!group.toBar);
    top = y + half;
    bottom = y - half;
    return;
  }
  // A group bound for the bar still stands away from it, hence the negated toBar. Bead `first` is
  // the nearest to the bar and so gives the top edge; the last of the group gives the bottom.
  top = OneBeadY(group.first, !group.toBar) + half;
  bottom = OneBeadY(group.first + group.count - 1, !group.toBar) - half;
}

}  // namespace

void BoardCue::Start() { board_ = gameObject().GetComponent<Soroban>(); }

// Wrapping at a full period keeps the time small and leaves no jump, since the cosine in Glow has
// the same value at both ends.
void BoardCue::Update(float dt) { time_ = std::fmod(time_ + dt, kGlowPeriod); }

float BoardCue::Glow() const {
  if (scene().reducedMotion()) return 0.5f;
  // Starts at 0, reaches 1 after 0.8 seconds and is back at 0 after 1.6.
  return 0.5f - 0.5f * std::cos(time_ / kGlowPeriod * kTwoPi);
}

void BoardCue::Clear() {
  // With nothing lit the version stays as it is, which spares the columns a needless retint.
  if (count_ == 0) return;
  count_ = 0;
  ++version_;
}

void BoardCue::Light(std::span<const BeadMove> moves, CueTone tone) {
  count_ = 0;
  tone_ = tone;
  // Raised even if no move is accepted, because the earlier marks are gone and their beads must
  // get their plain colour back.
  ++version_;
  if (board_ == nullptr) return;
  for (const BeadMove& move : moves) {
    if (count_ == kMaxGroups || move.rod < 0 || move.rod >= board_->ColumnCount()) continue;
    // Each move is judged against the digit now shown, not against the result of the moves before
    // it in the list.
    const int digit = board_->Column(move.rod).GetValue();
    const bool five = digit >= 5;
    const int ones = digit % 5;
    LitGroup group{move.rod, move.five(), move.toBar(), 0, move.count()};
    if (group.five) {
      // The five-bead is already where the move would take it.
      if (five == group.toBar) continue;
    } else {
      // With 7 shown, two one-beads are at the bar: adding 2 lights beads 2 and 3, taking 2 away
      // lights 0 and 1. Adding 3 would need five one-beads and taking 3 away would start at -1, so
      // both are dropped.
      group.first = group.toBar ? ones : ones - group.count;
      if (group.first < 0 || group.first + group.count > 4) continue;
    }
    groups_[static_cast<size_t>(count_++)] = group;
  }
}

void RodCue::Start() {
  const SorobanParts* parts = gameObject().GetComponent<SorobanParts>();
  if (parts == nullptr) return;
  for (int k = 0; k < 4; ++k) {
    if (parts->IchienDama[k] != nullptr)
      beads_[k] = parts->IchienDama[k]->GetComponent<ShapeRenderer>();
  }
  if (parts->GoenDama != nullptr) beads_[4] = parts->GoenDama->GetComponent<ShapeRenderer>();
}

void RodCue::Update(float) {
  // Both counters start at 0, so the beads keep their own colours until the cue first changes.
  if (Cue == nullptr || Cue->version() == seen_) return;
  seen_ = Cue->version();
  const Color lit =
      Cue->tone() == CueTone::Undo ? BeadCueStyle::kUndoBead : BeadCueStyle::kHighlightBead;
  // Every bead goes back to the plain colour first, since the groups lit before are no longer
  // known here.
  for (ShapeRenderer* bead : beads_) {
    if (bead != nullptr) bead->color = kBeadColor;
  }
  for (const LitGroup& group : Cue->lit()) {
    if (group.rod != Rod) continue;
    if (group.five) {
      if (beads_[4] != nullptr) beads_[4]->color = lit;
      continue;
    }
    // Light keeps these indices within 0 to 3, so the loop cannot run into the five-bead's slot at
    // 4.
    for (int k = group.first; k < group.first + group.count; ++k) {
      if (beads_[static_cast<size_t>(k)] != nullptr) beads_[static_cast<size_t>(k)]->color = lit;
    }
  }
}

void RodCue::Draw(DrawContext& context) const {
  if (Cue == nullptr || context.alpha <= 0.0f) return;
  const Vector3 origin = transform().position();
  const float scale = std::abs(transform().lossyScale().y);
  const bool undo = Cue->tone() == CueTone::Undo;
  const Color bead = undo ? BeadCueStyle::kUndoBead : BeadCueStyle::kHighlightBead;
  // The halo's opacity swings between 0.25 and 0.60, times the opacity being drawn with.
  const Color glow = bead.WithAlpha((0.25f + 0.35f * Cue->Glow()) * context.alpha);
  const Color arrow =
      (undo ? BeadCueStyle::kUndoArrow : BeadCueStyle::kArrow).WithAlpha(context.alpha);
  const auto place = [&](Vector2 p) {
    return Vector2{origin.x + p.x * scale, origin.y + p.y * scale};
  };
  for (const LitGroup& group : Cue->lit()) {
    if (group.rod != Rod) continue;
    float top = 0.0f, bottom = 0.0f;
    GroupSpan(group, top, bottom);
    const Vector2 centre = place({0.0f, (top + bottom) * 0.5f});
    const Vector2 around =
        Vector2{kBeadWidth + 2.0f * kGlowMargin, top - bottom + 2.0f * kGlowMargin} * scale;
    if (undo) {
      // Just wide enough to clear the beads' points, and short of the next rods' beads.
      DrawCommand& ring = context.list.Add(DrawKind::Arc);
      ring.box = {centre, around * kUndoRingGrowth};
      ring.thickness = BeadCueStyle::kUndoRingWidth * scale;
      ring.color = arrow;
    } else {
      DrawCommand& halo = context.list.Add(DrawKind::RoundedRect);
      halo.box = {centre, around};
      halo.radius = kGlowMargin * 2.0f * scale;
      halo.color = glow;
    }
    // The five-bead goes down to the bar and up away from it; one-beads the other way round.
    const bool up = group.five ? !group.toBar : group.toBar;
    BeadCueStyle::Arrow gap = BeadCueStyle::ArrowInGap(0.0f, top, bottom, up);
    // Only the end points go through `place`; DrawArrow applies the scale to the shaft's width and
    // the head itself.
    BeadCueStyle::DrawArrow(context.list, {place(gap.tail), place(gap.head)}, scale, arrow);
  }
}

}  // namespace zorvella
