/*
 * Reaches the scene and its services through the owning object, and sets a sleeping component
 * updating again.
 */
#include "platform/Component.h"

#include "platform/Scene.h"

namespace zorvella {

Transform& Component::transform() const { return owner_->transform(); }

Scene& Component::scene() const { return owner_->scene(); }

const Services& Component::services() const { return owner_->scene().services(); }

void Component::Wake() {
  // The owner is stirred only on the change from asleep to awake.
  if (updates_) return;
  updates_ = true;
  owner_->Stir();
}

}  // namespace zorvella
