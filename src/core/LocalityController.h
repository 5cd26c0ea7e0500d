#pragma once

#include "platform/AppServices.h"
#include "platform/Component.h"

namespace zorvella {

// Decides once, when the application starts, whether texts are Japanese; every window asks it
// before it writes a text. Japanese is used only on a Japanese device and only when the scene
// does not force English; every other language gets English.
class LocalityController : public Component {
 public:
  SystemLanguage SytemLang = SystemLanguage::Unknown;
  bool IsJapanese = false;
  bool ForceEnglish = false;

  void Awake() override;
  // Reads the device language again but keeps the choice made at creation for the whole run.
  void Start() override;

  // The controller on the scene object named "LocalityController", or null when there is none.
  static const LocalityController* Find(const Scene& scene);
};

}  // namespace zorvella
