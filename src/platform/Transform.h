#pragma once

#include "platform/Math.h"

namespace zorvella {

class SceneObject;

// Position and scale of a scene object. No rotation: world = parent world ∘ local, that is
// world position = parent position + parent lossy scale × local position.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  // World position and scale, composed through the parents.
  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 lossyScale() const;

  Transform* parent() const;
  int childCount() const;
  Transform* GetChild(int index) const;

  SceneObject& gameObject() const { return owner_; }

 private:
  SceneObject& owner_;
  Vector3 localPosition_;
  Vector3 localScale_ = Vector3::one();
};

}  // namespace zorvella
