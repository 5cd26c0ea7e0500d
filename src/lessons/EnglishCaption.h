#pragma once

#include <string>

#include "platform/Component.h"

namespace zorvella {

// Puts the English caption on a button of the scene's own when texts are not Japanese; the
// Japanese one comes with the scene.
class EnglishCaption : public Component {
 public:
  SceneObject* Button = nullptr;
  std::string Caption_E;

  void Start() override;
};

}  // namespace zorvella
