/*
 * Shows and hides objects through their FadeGroup and formats times as text. Both switches get the
 * group from GroupOf, which throws before any field is changed.
 */
#include "core/Misc.h"

#include <cstdio>
#include <stdexcept>

#include "platform/FadeGroup.h"
#include "platform/SceneObject.h"

namespace zorvella {
namespace {

// `operation` begins the exception's message, so it names the public call that failed.
FadeGroup& GroupOf(SceneObject* obj, const char* operation) {
  if (obj == nullptr) throw std::invalid_argument(std::string(operation) + ": no object given");
  FadeGroup* group = obj->GetComponent<FadeGroup>();
  if (group == nullptr) {
    throw std::invalid_argument(std::string(operation) + ": " + obj->Path() + " has no FadeGroup");
  }
  return *group;
}

}  // namespace

void Misc::SetObjectEnable(SceneObject* obj) {
  FadeGroup& group = GroupOf(obj, "Misc::SetObjectEnable");
  group.alpha = 1.0f;
  group.interactable = true;
  group.blocksInput = true;
}

void Misc::SetObjectDisable(SceneObject* obj) {
  FadeGroup& group = GroupOf(obj, "Misc::SetObjectDisable");
  group.alpha = 0.0f;
  group.blocksInput = false;
}

std::string Misc::FormatTime(int time) {
  char text[16];
  // Sixteen bytes hold even the smallest 32-bit int: it gives "-357913:-56:-48", 15 characters and
  // the terminator, so `length` is what was really written.
  const int length = std::snprintf(text, sizeof text, "%02d:%02d:%02d", GetMinitFrom10msTime(time),
                                   GetSecFrom10msTime(time), Get10mSecFrom10msTime(time));
  return std::string(text, static_cast<size_t>(length));
}

}  // namespace zorvella
