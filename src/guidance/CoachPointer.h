#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvella {

// A fat arrow that points the learner at something: the next row's number, the answer button.
// Its tip is at its object's position; it breathes gently so the eye finds it, unless the
// scene's motion is reduced.
class CoachPointer : public Component {
 public:
  Vector2 Direction{1.0f, 0.0f};  // the way it points, a unit vector along an axis
  float Length = 64.0f;
  Color Tint{0.10f, 0.34f, 0.80f, 1.0f};

  void Update(float dt) override;
  void Draw(DrawContext& context) const override;

 private:
  float time_ = 0.0f;
};

}  // namespace zorvella
