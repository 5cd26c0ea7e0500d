#pragma once

#include <string>

#include "platform/Component.h"

namespace zorvella {

// The English wording of a scene text that no behaviour writes (a button's caption, a note): at
// first activation, when texts are not Japanese, the LabelButton or TextLabel on this object
// shows `Text` instead of the Japanese text the scene gave it; a TextInput shows it as its
// placeholder.
class EnglishText : public Component {
 public:
  std::string Text;

  void Start() override;
};

}  // namespace zorvella
