#pragma once

#include "platform/Component.h"

namespace zorvella {

// Lays its object's active children out from the top down, in the order they were added, each
// `spacing` below the one before: a list of rows such as a ranking board. A child's height is
// its UI element's height (scaled), or `rowHeight` when it has none. The first row's top lies
// at local y 0; x and z are left alone.
class VerticalStack : public Component {
 public:
  float spacing = 0.0f;
  float rowHeight = 100.0f;

  // Places the children now. The stack also does it at each frame step, so rows added or
  // switched off are in place by the next frame at the latest.
  void Arrange();
  // The height the active children take, spacing included.
  float contentHeight() const;

  void Start() override { Arrange(); }
  void Update(float) override { Arrange(); }

 private:
  float HeightOf(const SceneObject& child) const;
};

}  // namespace zorvella
