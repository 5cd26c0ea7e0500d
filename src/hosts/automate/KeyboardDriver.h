#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "hosts/automate/ScreenReader.h"
#include "hosts/automate/SorobanHand.h"
#include "platform/Math.h"

namespace zorvella {

class AutomationHost;

// The keys a learner works the application with, without a pointer.
enum class Key { Tab, BackTab, Enter, Space, Escape, Left, Right, Up, Down, Digit };

struct KeyPress {
  Key key = Key::Tab;
  int digit = 0;  // Digit only
};

// "Tab", "Shift+Tab", "Enter", "Space", "Escape", "Left", "Right", "Up", "Down", "0" .. "9";
// nothing for any other name.
std::optional<KeyPress> ParseKey(std::string_view name);

// Works a running application from the keyboard, by what is on the screen, through the same
// finger path a person's touches take:
//
//   Tab, Shift+Tab   the focus moves to the next or previous stop: every button or field that
//                    can be pressed now, in reading order, and the board where it can be
//                    played, in its place below them; from the last to the first and back
//   Enter, Space     a tap at the centre of the focused button or field
//   Escape           a tap on the × of the screen, else on its way out (Exit, Back)
//   Left, Right      on the board: the rod to its left or right
//   Up, Down         on the board: the chosen rod counts one more or one less, its beads
//                    dragged as a finger drags them (0 and 9 stay)
//   0 .. 9           on the board: the chosen rod is set to the digit the same way
//
// The focus is the scene's (Scene::SetKeyboardFocus), drawn by it as a ring, so a restarted
// application starts without one. While a text field has the focus, only Tab, Shift+Tab and
// Escape are the driver's: the other keys are typing.
class KeyboardDriver {
 public:
  explicit KeyboardDriver(AutomationHost& host);

  // Whether the key did something (a host lets the keys that did not go on to others).
  bool Press(const KeyPress& press);

  // The rod the board's focus is on (0 the units), or nothing when the focus is elsewhere.
  std::optional<int> focusedRod() const;

 private:
  struct Stop {
    const SceneObject* object = nullptr;
    Rect box;
    bool board = false;
  };

  std::vector<Stop> Stops() const;
  void Move(int step);
  bool PressFocused();
  bool Escape();
  bool OnBoard(const KeyPress& press);
  void FocusRod(int rod);
  bool BoardTakesTouches() const;

  AutomationHost& host_;
  SorobanHand hand_;
  int rod_ = 0;
};

}  // namespace zorvella
