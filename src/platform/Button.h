#pragma once

#include <string>

#include "platform/Event.h"
#include "platform/Image.h"

namespace zorvella {

// A tappable image. Press, hold and release, frame by frame (the router delivers pointer
// events before any Update of the frame):
//
//   finger                              pressed   look        onClick
//   lands on the button                 yes       pressed     -
//   moves, anywhere (the touch stays)   yes       pressed     -
//   lifts over the button               no        normal      yes, if interactable then
//   lifts elsewhere, or is cancelled    no        normal      -
//   any time the button or a group      -         disabled    -
//   above it is not interactable
//
// Only the finger that pressed it releases it; a second finger on a held button is ignored.
class Button : public Image {
 public:
  Button() { touchTarget = true; }

  bool interactable = true;
  Event<> onClick;
  // What a reader of the screen (the keyboard's focus, a screen reader) calls a button that
  // shows no caption of its own (a result's mark); empty while it has nothing to say.
  std::string spokenName;
  // What a reader says of the button beside its caption, where a mark shows it rather than a
  // word (a lesson passed, the one to do next); empty for nothing.
  std::string spokenState;
  // Multiplied into the colour for the pressed and disabled looks.
  Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  bool IsInteractable() const override { return interactable; }
  bool pressed() const { return pressedBy_ >= 0; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;
  void Draw(DrawContext& context) const override;

 private:
  int pressedBy_ = -1;  // finger id
};

}  // namespace zorvella
