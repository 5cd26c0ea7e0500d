#pragma once

#include "platform/Component.h"

namespace zorvella {

// The opacity group at the root of a window or element. Groups nest: alpha multiplies down the
// tree, and interactable and blocksInput hold for an element only when they hold on every group
// above it. A group that does not block input lets touches pass to whatever lies beneath.
class FadeGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksInput = true;

  // Whether this group and every group above it is interactable / blocks input.
  bool InteractableInHierarchy() const;
  bool BlocksInputInHierarchy() const;
  float AlphaInHierarchy() const;

  // The same, over every group on `object` and on its ancestors; true and 1 where there is none.
  static bool InteractableAt(const SceneObject& object);
  static bool BlocksInputAt(const SceneObject& object);
  static float AlphaAt(const SceneObject& object);
};

}  // namespace zorvella
