#pragma once

#include <string>

#include "platform/Component.h"

namespace zorvella {

// Puts English titles on a panel when texts are not Japanese; the Japanese ones come with the
// scene. Either label may be left unset.
class LessonTitlePanel : public Component {
 public:
  SceneObject* TitleText = nullptr;
  SceneObject* SubTitleText = nullptr;
  std::string TitleText_E;
  std::string SubTitleText_E;

  void Start() override;
};

}  // namespace zorvella
