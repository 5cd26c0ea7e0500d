/*
 * Stacks active children in index order under a running top that sinks by each height plus
 * spacing. Arrange and contentHeight share HeightOf and skip the same inactive children, so the
 * measured height matches the layout.
 */
#include "platform/VerticalStack.h"

#include <cmath>

#include "platform/Widget.h"

namespace zorvella {

float VerticalStack::HeightOf(const SceneObject& child) const {
  if (const auto* widget = child.GetComponent<Widget>()) {
    return widget->size.y * std::fabs(child.transform().localScale().y);
  }
  return rowHeight;
}

void VerticalStack::Arrange() {
  const SceneObject& object = gameObject();
  float top = 0.0f;
  for (int i = 0; i < object.childCount(); ++i) {
    SceneObject& child = *object.child(i);
    if (!child.activeSelf()) continue;
    const float height = HeightOf(child);
    Vector3 position = child.transform().localPosition();
    // Positions are centres: half a row below the running top.
    position.y = top - height * 0.5f;
    child.transform().SetLocalPosition(position);
    top -= height + spacing;
  }
}

float VerticalStack::contentHeight() const {
  const SceneObject& object = gameObject();
  float height = 0.0f;
  int rows = 0;
  for (int i = 0; i < object.childCount(); ++i) {
    const SceneObject& child = *object.child(i);
    if (!child.activeSelf()) continue;
    height += HeightOf(child);
    ++rows;
  }
  // Gaps lie only between rows: heights 100 and 50 with spacing 10 give 160, and no rows give 0,
  // not a negative gap.
  return rows > 0 ? height + spacing * static_cast<float>(rows - 1) : 0.0f;
}

}  // namespace zorvella
