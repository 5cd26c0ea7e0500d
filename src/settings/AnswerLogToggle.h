#pragma once

#include "settings/SettingSwitch.h"

namespace zorvella {

// The "こたえを のこす" switch: whether every answered row is kept in the answer log
// (AnswerLog.xml), for a parent who wants to hand the evidence on. Off until turned on; the
// choice is kept with the other preferences, and the parent's page links the log's export.
// Nothing is logged until the choice is kept, so turning it there shows nothing at once.
class AnswerLogToggle : public SettingSwitch {
 protected:
  bool Stored(ApplicationData& data) const override;
  void Store(ApplicationData& data, bool on) const override;
  void Apply(bool /*on*/) override {}
};

}  // namespace zorvella
