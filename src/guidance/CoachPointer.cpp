/*
 * Draws an arrow that sways toward the spot where its object stands. Update moves a clock round
 * one period, and Draw turns that time into an offset, then builds a thick line for the shaft and
 * a triangle for the head.
 */
#include "guidance/CoachPointer.h"

#include <cmath>

#include "platform/DrawList.h"
#include "platform/Scene.h"
#include "platform/Transform.h"

namespace zorvella {
namespace {

constexpr float kPeriod = 1.6f;
constexpr float kNudge = 8.0f;  // how far the arrow leans toward its target and back
constexpr float kShaft = 16.0f;
constexpr float kHeadWidth = 44.0f;
constexpr float kHeadLength = 28.0f;

}  // namespace

// Wrapping causes no jump, since the cosine in Draw has the same value at both ends of the period.
void CoachPointer::Update(float dt) { time_ = std::fmod(time_ + dt, kPeriod); }

void CoachPointer::Draw(DrawContext& context) const {
  if (context.alpha <= 0.0f) return;
  const Color color = Tint.WithAlpha(Tint.a * context.alpha);
  const Vector3 at = transform().position();
  // With less motion it holds still, halfway through its lean.
  const float lean = scene().reducedMotion()
                         ? kNudge * 0.5f
                         : kNudge * 0.5f * (1.0f - std::cos(time_ / kPeriod * 6.2831853f));
  const Vector2 d = Direction;
  const Vector2 side{-d.y, d.x};
  // The tip starts 8 short of the object's position, reaches it at 0.8, half the period, and goes
  // back, so it does not pass the target. Lengths are multiples of Direction, which must therefore
  // have length 1.
  const Vector2 tip = Vector2{at.x, at.y} - d * (kNudge - lean);
  const Vector2 neck = tip - d * kHeadLength;
  const Vector2 tail = tip - d * Length;
  DrawCommand& shaft = context.list.Add(DrawKind::Line);
  shaft.from = tail;
  shaft.to = neck;
  shaft.thickness = kShaft;
  shaft.color = color;
  DrawCommand& head = context.list.AddPolygon(color);
  context.list.AddVertex(head, neck + side * (kHeadWidth * 0.5f), color);
  context.list.AddVertex(head, tip, color);
  context.list.AddVertex(head, neck - side * (kHeadWidth * 0.5f), color);
}

}  // namespace zorvella
