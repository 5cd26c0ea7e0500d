#pragma once

#include <SDL.h>

#include <optional>

#include "platform/Math.h"
#include "platform/ScreenMapping.h"

namespace zorvella {

class SceneObject;

// Tells the system's input method where the focused text field stands, so that the candidate
// list of a Japanese composition opens under the field instead of wherever the system puts it.
class ImeSpot {
 public:
  // Once a frame: SDL hears of the focused field's box whenever it moves or another field takes
  // the focus. `pointsPerPixel` is the window's size in points over its drawable's in pixels
  // (below 1 on a high-density screen), since SDL places the candidates in points.
  void Follow(const SceneObject& root, const ScreenMapping& pixels, Vector2 pointsPerPixel);

  // The box of `field` (reference units) in window points.
  static SDL_Rect WindowRect(const Rect& field, const ScreenMapping& pixels,
                             Vector2 pointsPerPixel);

 private:
  std::optional<SDL_Rect> told_;
};

}  // namespace zorvella
