#pragma once

#include <string>

#include "platform/ScreenMapping.h"

namespace zorvella {

class SceneObject;
class TextInput;

// A real HTML <input> laid over the scene's focused TextInput, so that phone keyboards, IME and
// autocorrection work as in any web form. The page's input holds the text while it is shown;
// each change is handed to the TextInput (which cuts it to its limit, counted in UTF-16 units
// as the input's maxlength counts), and Enter or leaving the field ends the edit.
class TextInputOverlay {
 public:
  // Follows the scene: shows the input over a TextInput that gained focus, moves it with the
  // layout, hides it when the focus is gone.
  void Sync(const SceneObject& root, const ScreenMapping& map);
  // The page's input changed; returns the text the TextInput kept.
  const char* Changed(const char* text);
  // Enter was pressed or the field was left.
  void Ended();

  bool shown() const { return shown_ != nullptr; }

 private:
  TextInput* shown_ = nullptr;
  // The input's text as the page's field last had it from the scene or gave it back.
  std::string handedText_;
};

}  // namespace zorvella
