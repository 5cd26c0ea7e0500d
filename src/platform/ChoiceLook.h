#pragma once

#include "platform/LabelButton.h"
#include "platform/Math.h"
#include "platform/TextLabel.h"

namespace zorvella {

// The two looks of a row of buttons of which one is chosen (a level on a menu): its fill and its
// caption's ink. Set in the scene.
struct ChoiceLook {
  Color chosen;
  Color chosenInk;
  Color other;
  Color otherInk;

  void Paint(LabelButton& button, bool isChosen) const {
    button.color = isChosen ? chosen : other;
    button.label().color = isChosen ? chosenInk : otherInk;
  }
};

}  // namespace zorvella
