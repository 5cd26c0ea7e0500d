#pragma once

#include <SDL.h>

#include <optional>

#include "hosts/automate/KeyboardDriver.h"
#include "hosts/desktop/DesktopAutomationHost.h"

namespace zorvella {

class DesktopRuntime;
class Log;

// The key a key-down event of the window means to the application (Tab, Shift+Tab, Enter,
// Space, Escape, the arrows, the digits of the row and the keypad); nothing for the others.
std::optional<KeyPress> KeyOf(const SDL_KeyboardEvent& event);

// The window's keyboard: each key the application knows works it through the keyboard
// driver, whose taps and bead drags are stepped at once, before the next frame of the loop.
class WindowKeyboard {
 public:
  WindowKeyboard(DesktopRuntime& runtime, Log& log) : host_(runtime), driver_(host_), log_(log) {}

  // Whether the event was the keyboard's; the others go on to the text input.
  bool Handle(const SDL_KeyboardEvent& event, Vector2 drawableSize);

 private:
  DesktopAutomationHost host_;
  KeyboardDriver driver_;
  Log& log_;
};

}  // namespace zorvella
