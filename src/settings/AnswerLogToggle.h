#pragma once

#include "platform/Component.h"

namespace zorvella {

class Toggle;

// The "こたえを のこす" switch: whether every answered row is kept in the answer log
// (AnswerLog.xml), for a parent who wants to hand the evidence on. Off until turned on; the
// choice is kept with the other preferences, and the parent's page links the log's export.
class AnswerLogToggle : public Component {
 public:
  SceneObject* AppData = nullptr;
  Toggle* Switch = nullptr;

  void Awake() override;
  void OnValueChanged(bool on);
};

}  // namespace zorvella
