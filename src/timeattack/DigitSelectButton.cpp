/*
 * Moves the check mark along a row of category buttons by setting the alpha of each icon's
 * FadeGroup, and hooks one listener to the whole row.
 */
#include "timeattack/DigitSelectButton.h"

#include <stdexcept>
#include <string>

#include "core/SceneRefs.h"
#include "platform/FadeGroup.h"

namespace zorvella {
namespace {

DigitSelectButton& ButtonOf(SceneObject* object) {
  return RequireComponent<DigitSelectButton>(object, "category button");
}

void SetCheckAlpha(SceneObject* icon, float alpha) {
  RequireComponent<FadeGroup>(icon, "DigitSelectButton.CheckIcon").alpha = alpha;
}

}  // namespace

void DigitSelectButton::SelectedButton() { SetCheckAlpha(CheckIcon, 1.0f); }

void DigitSelectButton::DeselectedButton() { SetCheckAlpha(CheckIcon, 0.0f); }

void DigitSelectButton::SelectCategory(const std::vector<SceneObject*>& buttons, int category) {
  // Checked before an icon is touched, so a bad category throws with the old mark still in place.
  // With three buttons, 0 to 2 pass.
  if (category < 0 || category >= static_cast<int>(buttons.size())) {
    throw std::out_of_range("no category button " + std::to_string(category));
  }
  // Clearing the whole row first means the previous choice need not be known.
  for (SceneObject* button : buttons) ButtonOf(button).DeselectedButton();
  ButtonOf(buttons[static_cast<size_t>(category)]).SelectedButton();
}

void DigitSelectButton::ListenToAll(const std::vector<SceneObject*>& buttons,
                                    const std::function<void(int)>& listener) {
  for (SceneObject* button : buttons) ButtonOf(button).AddListener(listener);
}

}  // namespace zorvella
