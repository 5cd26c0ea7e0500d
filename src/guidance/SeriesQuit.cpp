/*
 * Works out from what is visible whether × is offered and what it does, keeping no state of its
 * own. Update shows or hides the button to match, and the click handlers leave by invoking Exit's
 * own listeners.
 */
#include "guidance/SeriesQuit.h"

#include "core/Misc.h"
#include "platform/FadeGroup.h"
#include "platform/LabelButton.h"
#include "platform/SceneObject.h"

namespace zorvella {

namespace {

// Hidden by its own group or by one above it.
bool Hidden(const SceneObject* object) {
  // The walk goes up to the root, because one faded-out ancestor is enough to hide the object.
  // Null counts as not hidden.
  for (; object != nullptr; object = object->parent()) {
    if (const auto* group = object->GetComponent<FadeGroup>(); group && group->alpha <= 0.0f) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Exit is hidden for as long as a series runs.
bool SeriesQuit::UnderWay() const {
  return ExitButton != nullptr && Hidden(&ExitButton->gameObject());
}

bool SeriesQuit::Offered() const {
  return !(UnderWay() && ResultWindow != nullptr && !Hidden(ResultWindow));
}

void SeriesQuit::Update(float /*dt*/) {
  if (QuitButton == nullptr) return;
  if (Offered()) {
    Misc::SetObjectEnable(QuitButton);
  } else {
    Misc::SetObjectDisable(QuitButton);
  }
}

void SeriesQuit::OnClickQuit() {
  // Tested again at the click, since the button shows only what the last update found.
  if (!Offered()) return;
  closeFirst.Invoke();
  if (UnderWay()) {
    Misc::SetObjectEnable(ConfirmCard);
  } else if (ExitButton != nullptr) {
    ExitButton->onClick.Invoke();
  }
}

void SeriesQuit::OnClickStop() {
  Misc::SetObjectDisable(ConfirmCard);
  if (ExitButton != nullptr) ExitButton->onClick.Invoke();
}

void SeriesQuit::OnClickGoOn() { Misc::SetObjectDisable(ConfirmCard); }

}  // namespace zorvella
