/*
 * Feeds SDL key-down events to KeyOf and compares each answer with a table of the key and digit it
 * should mean.
 */
#include <gtest/gtest.h>

#include "hosts/desktop/WindowKeyboard.h"

namespace zorvella {
namespace {

TEST(WindowKeyboardTest, KeyDownEventsMeanTheKeysTheApplicationKnows) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    std::optional<Key> key;
    int digit;
  };
  // Shift turns Tab into BackTab, and the keypad's Enter and digits mean the same as the main
  // ones. A letter or F1 gives no press at all.
  const Case cases[] = {
      {SDLK_TAB, KMOD_NONE, Key::Tab, 0},      {SDLK_TAB, KMOD_LSHIFT, Key::BackTab, 0},
      {SDLK_RETURN, KMOD_NONE, Key::Enter, 0}, {SDLK_KP_ENTER, KMOD_NONE, Key::Enter, 0},
      {SDLK_SPACE, KMOD_NONE, Key::Space, 0},  {SDLK_ESCAPE, KMOD_NONE, Key::Escape, 0},
      {SDLK_UP, KMOD_NONE, Key::Up, 0},        {SDLK_RIGHT, KMOD_NONE, Key::Right, 0},
      {SDLK_0, KMOD_NONE, Key::Digit, 0},      {SDLK_9, KMOD_NONE, Key::Digit, 9},
      {SDLK_KP_0, KMOD_NONE, Key::Digit, 0},   {SDLK_KP_7, KMOD_NONE, Key::Digit, 7},
      {SDLK_a, KMOD_NONE, std::nullopt, 0},    {SDLK_F1, KMOD_NONE, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SDL_KeyboardEvent event{};
    event.type = SDL_KEYDOWN;
    event.keysym.sym = c.sym;
    event.keysym.mod = c.mod;
    const std::optional<KeyPress> press = KeyOf(event);
    ASSERT_EQ(press.has_value(), c.key.has_value()) << SDL_GetKeyName(c.sym);
    // The assertion has shown that both sides are empty here, and skipping keeps *c.key below from
    // reading an empty optional.
    if (!press) continue;
    EXPECT_EQ(press->key, *c.key) << SDL_GetKeyName(c.sym);
    EXPECT_EQ(press->digit, c.digit) << SDL_GetKeyName(c.sym);
  }
}

}  // namespace
}  // namespace zorvella
