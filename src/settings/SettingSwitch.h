#pragma once

#include "platform/Component.h"

namespace zorvella {

class ApplicationData;
class Toggle;

// A switch of the settings window, under the window's one rule: what it does is seen at once,
// kept by "Save & Exit" and undone by "Exit". The stored choice holds from start-up (Awake runs
// on a hidden window too). A switch says what it stores and what turning it does.
//
//   event                 switch shows        applied          stored
//   start-up              the stored choice   stored choice    -
//   turned                the new choice      new choice       -
//   Save & Exit (Keep)    -                   -                the shown choice
//   Exit (Undo)           the stored choice   stored choice    -
class SettingSwitch : public Component {
 public:
  SceneObject* AppData = nullptr;
  Toggle* Switch = nullptr;

  void Awake() override;
  void OnValueChanged(bool on) { Apply(on); }
  void Keep();
  void Undo();

 protected:
  virtual bool Stored(ApplicationData& data) const = 0;
  virtual void Store(ApplicationData& data, bool on) const = 0;
  virtual void Apply(bool on) = 0;

  ApplicationData& Data() const;
};

}  // namespace zorvella
