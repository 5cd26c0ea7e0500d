/*
 * Turns a key name into a press and plays it on the running scene. Tab and Shift+Tab walk a list
 * of stops that is read afresh from the screen at every press, Enter and Space tap the focused
 * stop, and Escape looks for a button that leaves the screen. Once the focus is on the board, the
 * arrows and digits go to the rod remembered between presses, and the hand moves its beads. The
 * focus itself belongs to the scene, so it is asked for there before a key is played.
 */
#include "hosts/automate/KeyboardDriver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"
#include "hosts/automate/AutomationHost.h"
#include "hosts/automate/FingerTap.h"
#include "platform/InputRouter.h"
#include "platform/Scene.h"
#include "platform/TextInput.h"

namespace zorvella {
namespace {

struct KeyName {
  std::string_view name;
  Key key;
};

// Digits are not listed, since ParseKey builds them from the character itself.
constexpr std::array<KeyName, 9> kKeyNames{{
    {"Tab", Key::Tab},
    {"Shift+Tab", Key::BackTab},
    {"Enter", Key::Enter},
    {"Space", Key::Space},
    {"Escape", Key::Escape},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
}};

// The ways out of a screen, after its ×: the objects of its Exit and Back buttons.
constexpr std::array<std::string_view, 3> kWayOutObjects{"ExitButton", "BackButton",
                                                         "FinishButton"};
constexpr std::string_view kCross = "×";

// Rects hold a centre and a size, so the edges are worked out first. Centres 10 and 20, both 4
// wide, span 8 to 22, which gives centre 15 and width 14.
Rect Union(const Rect& a, const Rect& b) {
  const float left = std::min(a.center.x - a.size.x * 0.5f, b.center.x - b.size.x * 0.5f);
  const float right = std::max(a.center.x + a.size.x * 0.5f, b.center.x + b.size.x * 0.5f);
  const float bottom = std::min(a.center.y - a.size.y * 0.5f, b.center.y - b.size.y * 0.5f);
  const float top = std::max(a.center.y + a.size.y * 0.5f, b.center.y + b.size.y * 0.5f);
  return {{(left + right) * 0.5f, (bottom + top) * 0.5f}, {right - left, top - bottom}};
}

}  // namespace

// Names match exactly, case included. "7" gives Digit with 7, while "10" fails the length test, is
// in no table entry and gives nothing.
std::optional<KeyPress> ParseKey(std::string_view name) {
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    return KeyPress{Key::Digit, name[0] - '0'};
  }
  for (const KeyName& entry : kKeyNames) {
    if (entry.name == name) return KeyPress{entry.key, 0};
  }
  return std::nullopt;
}

KeyboardDriver::KeyboardDriver(AutomationHost& host) : host_(host), hand_(host) {}

// The null test comes first because a scene without a board would otherwise compare null with null
// and report a rod.
std::optional<int> KeyboardDriver::focusedRod() const {
  const SceneObject* focus = host_.scene().keyboardFocus();
  if (focus == nullptr || host_.scene().Find("Soroban") != focus) return std::nullopt;
  return rod_;
}

// The order of the checks matters: Tab and Escape work even inside a text field, and a focused
// board gets its keys before Enter or Space could become a tap.
bool KeyboardDriver::Press(const KeyPress& press) {
  switch (press.key) {
    case Key::Tab:
    case Key::BackTab:
      Move(press.key == Key::Tab ? 1 : -1);
      // A frame, so that the ring is drawn where the focus went.
      host_.Step(1);
      return true;
    case Key::Escape:
      return Escape();
    default:
      break;
  }
  // Typing into a field: its keys are its own.
  if (TextInput::FocusedIn(host_.scene().root()) != nullptr) return false;
  if (focusedRod()) return OnBoard(press);
  if (press.key == Key::Enter || press.key == Key::Space) return PressFocused();
  return false;
}

// Lists the stops in the order ReadScreen gives them, with the board put in by height. An object's
// first pressable element supplies its box.
std::vector<KeyboardDriver::Stop> KeyboardDriver::Stops() const {
  std::vector<Stop> stops;
  for (const ScreenElement& element : ReadScreen(host_.scene())) {
    // A button with two captions (a lesson's number and topic) is one stop.
    const bool seen = std::any_of(stops.begin(), stops.end(),
                                  [&](const Stop& stop) { return stop.object == element.object; });
    if (element.pressable && element.object != nullptr && !seen) {
      stops.push_back({element.object, element.box, false});
    }
  }
  if (!BoardTakesTouches()) return stops;
  // RodBox(0) can be asked for because BoardTakesTouches has already ruled out a board without
  // columns.
  Rect box = hand_.RodBox(0);
  for (int rod = 1; rod < hand_.ColumnCount(); ++rod) box = Union(box, hand_.RodBox(rod));
  // In reading order: after everything whose centre lies above the board's.
  const auto place = std::find_if(stops.begin(), stops.end(), [&](const Stop& stop) {
    return stop.box.center.y < box.center.y;
  });
  // With stops centred at y 500, 300 and 100 and the board at 250, it goes in before the third. If
  // nothing lies lower, it goes last.
  stops.insert(place, Stop{&hand_.boardObject(), box, true});
  return stops;
}

bool KeyboardDriver::BoardTakesTouches() const {
  const SceneObject* object = host_.scene().Find("Soroban");
  if (object == nullptr || !object->activeInHierarchy() ||
      object->GetComponent<Soroban>() == nullptr || hand_.ColumnCount() == 0) {
    return false;
  }
  // A window's backdrop over the board takes the touches meant for it.
  return InputRouter::HitTest(host_.scene().root(), hand_.RodBox(0).center) == nullptr;
}

// Without stops the focus is cleared, which also keeps the modulo below from dividing by zero.
void KeyboardDriver::Move(int step) {
  const std::vector<Stop> stops = Stops();
  Scene& scene = host_.scene();
  if (stops.empty()) {
    scene.SetKeyboardFocus(nullptr, {});
    return;
  }
  const int count = static_cast<int>(stops.size());
  const auto current = std::find_if(stops.begin(), stops.end(), [&](const Stop& stop) {
    return stop.object == scene.keyboardFocus();
  });
  // Used when the focus is nowhere or on something no longer a stop: forward starts at the first,
  // backward at the last.
  int next = step > 0 ? 0 : count - 1;
  if (current != stops.end()) {
    // Adding count keeps the sum from going negative: from stop 0 of 4, a step of -1 gives 3.
    next = (static_cast<int>(current - stops.begin()) + step + count) % count;
  }
  const Stop& stop = stops[static_cast<size_t>(next)];
  if (stop.board) {
    // The rod chosen earlier is taken up again, clamped in case the present board has fewer
    // columns.
    FocusRod(std::clamp(rod_, 0, hand_.ColumnCount() - 1));
  } else {
    scene.SetKeyboardFocus(stop.object, stop.box);
  }
}

bool KeyboardDriver::PressFocused() {
  const SceneObject* focus = host_.scene().keyboardFocus();
  if (focus == nullptr) return false;
  // The stops are read again, so a focused object that can no longer be pressed gets no tap, and
  // the tap lands on its present box.
  for (const Stop& stop : Stops()) {
    if (stop.object == focus && !stop.board) {
      TapAt(host_, stop.box.center);
      return true;
    }
  }
  return false;
}

// A cross anywhere on the screen wins over the named buttons, and among those the first on the
// screen is taken, whatever its place in the name list.
bool KeyboardDriver::Escape() {
  const std::vector<ScreenElement> screen = ReadScreen(host_.scene());
  const auto pressable = [](const ScreenElement& element) {
    return element.pressable && element.kind == ScreenElement::Kind::Button;
  };
  auto way = std::find_if(screen.begin(), screen.end(), [&](const ScreenElement& element) {
    return pressable(element) && element.text == kCross;
  });
  if (way == screen.end()) {
    way = std::find_if(screen.begin(), screen.end(), [&](const ScreenElement& element) {
      return pressable(element) && element.object != nullptr &&
             std::find(kWayOutObjects.begin(), kWayOutObjects.end(), element.object->name()) !=
                 kWayOutObjects.end();
    });
  }
  if (way == screen.end()) return false;
  TapAt(host_, way->box.center);
  return true;
}

bool KeyboardDriver::OnBoard(const KeyPress& press) {
  const int columns = hand_.ColumnCount();
  const int digit = hand_.Column(rod_).GetValue();
  switch (press.key) {
    case Key::Left:
    case Key::Right:
      // Rod 0 is the rightmost, so Left raises the index. At either end the rod stays and the key
      // still counts as used.
      FocusRod(std::clamp(rod_ + (press.key == Key::Left ? 1 : -1), 0, columns - 1));
      host_.Step(1);
      return true;
    case Key::Up:
      if (digit < 9) hand_.SetColumn(rod_, digit + 1);
      return true;
    case Key::Down:
      if (digit > 0) hand_.SetColumn(rod_, digit - 1);
      return true;
    case Key::Digit:
      hand_.SetColumn(rod_, press.digit);
      return true;
    default:
      return false;
  }
}

void KeyboardDriver::FocusRod(int rod) {
  rod_ = rod;
  host_.scene().SetKeyboardFocus(&hand_.boardObject(), hand_.RodBox(rod));
}

}  // namespace zorvella
