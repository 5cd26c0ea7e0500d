#pragma once

#include <string>
#include <string_view>

namespace zorvella {

class Scene;
class SceneObject;

// Whether texts are Japanese: the choice of the scene's "LocalityController", English when the
// scene has none.
bool TextsAreJapanese(const Scene& scene);

// Sets the caption of the LabelButton on `button` and refreshes it. Throws
// std::invalid_argument for a null object or one without a LabelButton: the scene is wired
// wrongly.
void SetButtonCaption(SceneObject* button, std::string_view caption);
// Sets the text of the TextLabel on `label`; throws std::invalid_argument as above.
void SetLabelText(SceneObject* label, std::string_view text);
// Sets the interactable flag of the Button (or LabelButton) on `button`; throws as above.
void SetButtonInteractable(SceneObject* button, bool interactable);

// What a reader hears of a button's marks (Button::spokenState), where a ring, an arrow or a
// fill shows them: a lesson or level passed, the lesson to do next, the level or page chosen.
struct SpokenMarks {
  bool passed = false;
  bool next = false;
  bool chosen = false;
};
// The marks in the texts' language, one after the other; empty for none.
std::string SpokenState(SpokenMarks marks, bool japanese);

}  // namespace zorvella
