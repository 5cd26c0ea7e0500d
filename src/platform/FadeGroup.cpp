/*
 * Works out what nested groups add up to for one scene object, walking from it towards the root
 * and stopping once a group settles the answer. Nothing is cached, so a changed flag or alpha
 * counts at the next query.
 */
#include "platform/FadeGroup.h"

#include <algorithm>

namespace zorvella {
namespace {

// Folds `step` over every group on `object` and its ancestors, stopping when it returns false.
template <class Step>
void ForEachGroupUp(const SceneObject& object, Step&& step) {
  for (const SceneObject* current = &object; current != nullptr; current = current->parent()) {
    for (const auto& component : current->components()) {
      if (const auto* group = dynamic_cast<const FadeGroup*>(component.get())) {
        if (!step(*group)) return;
      }
    }
  }
}

}  // namespace

bool FadeGroup::InteractableInHierarchy() const { return InteractableAt(gameObject()); }
bool FadeGroup::BlocksInputInHierarchy() const { return BlocksInputAt(gameObject()); }
float FadeGroup::AlphaInHierarchy() const { return AlphaAt(gameObject()); }

bool FadeGroup::InteractableAt(const SceneObject& object) {
  bool result = true;
  // The assignment is also the returned value, so the first group with the flag off leaves false
  // in `result` and ends the walk.
  ForEachGroupUp(object, [&](const FadeGroup& group) { return result = group.interactable; });
  return result;
}

bool FadeGroup::BlocksInputAt(const SceneObject& object) {
  bool result = true;
  ForEachGroupUp(object, [&](const FadeGroup& group) { return result = group.blocksInput; });
  return result;
}

float FadeGroup::AlphaAt(const SceneObject& object) {
  float result = 1.0f;
  ForEachGroupUp(object, [&](const FadeGroup& group) {
    // Clamped per group, so an alpha of 2 under a parent at 0.5 gives 0.5, not 1; at zero no
    // ancestor can change the product.
    result *= std::clamp(group.alpha, 0.0f, 1.0f);
    return result > 0.0f;
  });
  return result;
}

}  // namespace zorvella
