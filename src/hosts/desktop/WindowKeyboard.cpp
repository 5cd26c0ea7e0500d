/*
 * Translates an SDL key event into the application's own key press, then has the driver carry it
 * out through the host; unmapped keys are turned down before either is touched.
 */
#include "hosts/desktop/WindowKeyboard.h"

#include <exception>
#include <string>

#include "platform/Log.h"

namespace zorvella {

std::optional<KeyPress> KeyOf(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (key >= SDLK_0 && key <= SDLK_9) return KeyPress{Key::Digit, key - SDLK_0};
  // SDL numbers the keypad 1 to 9 and then 0, so 0 falls outside this range and has its own case
  // below; keypad 5 gives 4 + 1 = 5.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return KeyPress{Key::Digit, key - SDLK_KP_1 + 1};
  switch (key) {
    case SDLK_KP_0:
      return KeyPress{Key::Digit, 0};
    case SDLK_TAB:
      return KeyPress{(event.keysym.mod & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyPress{Key::Enter};
    case SDLK_SPACE:
      return KeyPress{Key::Space};
    case SDLK_ESCAPE:
      return KeyPress{Key::Escape};
    case SDLK_LEFT:
      return KeyPress{Key::Left};
    case SDLK_RIGHT:
      return KeyPress{Key::Right};
    case SDLK_UP:
      return KeyPress{Key::Up};
    case SDLK_DOWN:
      return KeyPress{Key::Down};
    default:
      return std::nullopt;
  }
}

bool WindowKeyboard::Handle(const SDL_KeyboardEvent& event, Vector2 drawableSize) {
  const std::optional<KeyPress> press = KeyOf(event);
  if (!press) return false;
  // Set before the press, because the driver works through this same host.
  host_.SetScreenSize(drawableSize);
  try {
    return driver_.Press(*press);
  } catch (const std::exception& e) {
    // A bead drag the board did not follow (a window came over it meanwhile): nothing is lost.
    log_.Warning(std::string("key not carried out: ") + e.what());
    // The key was recognised, so a failed press still counts as handled and does not reach the
    // text input as well.
    return true;
  }
}

}  // namespace zorvella
