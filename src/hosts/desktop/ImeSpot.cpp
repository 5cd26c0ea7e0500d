/*
 * Passes the focused text field's box to SDL, going from reference units through drawable pixels
 * to window points, and remembers the box last told so that SDL is called only on a change.
 */
#include "hosts/desktop/ImeSpot.h"

#include <cmath>

#include "platform/TextInput.h"

namespace zorvella {

SDL_Rect ImeSpot::WindowRect(const Rect& field, const ScreenMapping& pixels,
                             Vector2 pointsPerPixel) {
  const ScreenMapping::Box box = pixels(field);
  // Rounds to the nearest point: at 0.5 points per pixel, x = 301 gives 150.5 and becomes 151.
  return {static_cast<int>(std::lround(box.topLeft.x * pointsPerPixel.x)),
          static_cast<int>(std::lround(box.topLeft.y * pointsPerPixel.y)),
          static_cast<int>(std::lround(box.size.x * pointsPerPixel.x)),
          static_cast<int>(std::lround(box.size.y * pointsPerPixel.y))};
}

void ImeSpot::Follow(const SceneObject& root, const ScreenMapping& pixels, Vector2 pointsPerPixel) {
  const TextInput* focused = TextInput::FocusedIn(root);
  if (focused == nullptr) {
    // Once forgotten, the next focus is reported even when its box is the same.
    told_.reset();
    return;
  }
  SDL_Rect rect = WindowRect(focused->WorldRect(), pixels, pointsPerPixel);
  if (told_ && told_->x == rect.x && told_->y == rect.y && told_->w == rect.w &&
      told_->h == rect.h) {
    return;
  }
  SDL_SetTextInputRect(&rect);
  told_ = rect;
}

}  // namespace zorvella
