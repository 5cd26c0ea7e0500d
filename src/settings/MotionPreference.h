#pragma once

#include "settings/SettingSwitch.h"

namespace zorvella {

// The "うごきを へらす" switch: less motion on the screen (short fades, the coach's marks held
// still, a sweep's beads home at once), for a learner whom movement distracts or unsettles. The
// choice is the learner's own, kept in the data store's preferences; a host whose system asks for
// less motion has set the scene so before the Awake, and the switch then starts on.
class MotionPreference : public SettingSwitch {
 public:
  // The switch of the scene's settings window; null before that window is built.
  static MotionPreference* Find(const Scene& scene);

  void Awake() override;
  // The system's wish changed while running: less motion while it or the learner's kept
  // choice asks for it.
  void SetSystemAsks(bool asks);

 protected:
  bool Stored(ApplicationData& data) const override;
  void Store(ApplicationData& data, bool reduced) const override;
  void Apply(bool reduced) override;

 private:
  bool systemAsks_ = false;
};

}  // namespace zorvella
