#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace zorvella {

class Scene;
class SceneObject;

// One text a person can see on the screen now.
struct ScreenElement {
  enum class Kind { Label, Button, Input };

  Kind kind = Kind::Label;
  std::string text;
  // Where a finger would go for it, in the engine's reference space: the button's box for a
  // button's caption, else the element's own.
  Rect box;
  // Buttons and inputs: a tap at the centre would reach it and it would take the tap (active,
  // interactable through its groups, its groups block input, nothing on top of it there).
  bool pressable = false;
  // The button's or input's object (what the keyboard's focus goes to); null for a label.
  // Valid until the scene's next frame.
  const SceneObject* object = nullptr;
  bool focused = false;      // inputs only
  bool announced = false;    // labels only: to be said as it appears or changes
  bool placeholder = false;  // an empty input showing its placeholder
  std::string state;         // buttons only: what its marks say (Button::spokenState)
};

const char* KindName(ScreenElement::Kind kind);

// Everything a person can see in `scene`, in reading order: top to bottom, and left to right
// within a row (elements whose centres lie within 16 units of the row's first in height).
//
// Seen means: active in the hierarchy, opaque enough through its groups and its colour, with
// text, at least partly inside the reference screen, and not hidden under what the last frame
// drew over it (a window's backdrop over the menu beneath; see DrawnCovers). A label on a button's
// object, or on a direct child of it (a LabelButton's caption), is the button; a button without
// one is listed by its spoken name, when it has one. A visible text input
// is listed even when empty: a person sees the field.
std::vector<ScreenElement> ReadScreen(Scene& scene);

}  // namespace zorvella
