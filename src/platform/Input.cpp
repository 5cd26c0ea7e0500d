/*
 * Answers touch queries by asking the active scene's touch list on each call and keeps no state of
 * its own; without an active scene the count is 0 and the position is the origin.
 */
#include "platform/Input.h"

#include <stdexcept>

#include "platform/Scene.h"
#include "platform/TouchList.h"

namespace zorvella {

int Input::touchCount() {
  const Scene* scene = Scene::Active();
  return scene == nullptr ? 0 : scene->touches().count();
}

Touch Input::GetTouch(int index) {
  const Scene* scene = Scene::Active();
  if (scene == nullptr) throw std::out_of_range("Input::GetTouch outside a scene's frame");
  return scene->touches().at(index);
}

Vector2 Input::mousePosition() {
  const Scene* scene = Scene::Active();
  return scene == nullptr ? Vector2{} : scene->touches().primaryPosition();
}

}  // namespace zorvella
