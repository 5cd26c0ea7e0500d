#pragma once

#include "platform/Component.h"

namespace zorvella {

class Toggle;

// The "うごきを へらす" switch: less motion on the screen (short fades, the coach's marks held
// still), for a learner whom movement distracts or unsettles. The choice is the learner's own,
// kept in the data store's preferences; a host whose system asks for less motion has set the
// scene so before its Awake, and the switch then starts on.
class MotionPreference : public Component {
 public:
  SceneObject* AppData = nullptr;
  Toggle* Switch = nullptr;

  void Awake() override;
  void OnValueChanged(bool reduced);
};

}  // namespace zorvella
