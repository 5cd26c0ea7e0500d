#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hosts/automate/KeyboardDriver.h"
#include "hosts/automate/ScreenReader.h"
#include "hosts/automate/SorobanHand.h"

namespace zorvella {

class AutomationHost;
class JsonWriter;
struct CommandText;

// Drives an application by what a person sees: one command line in, one JSON object out, on
// one line. Positions are reference units with the origin at the top left, y down.
//
//   screen                     {"ok":true,"texts":[{"text":"Start","kind":"button",
//                               "pressable":true,"box":{"x":..,"y":..,"w":..,"h":..}},..],
//                               "board":0,"rods":[..],"focus":null,...} (board: the abacus
//                               value, null without one; rods: each rod's value and box from
//                               the left; focus: where the keyboard's focus is; flash: the last
//                               flash-anzan run's frames, see WriteFlash)
//   tap TEXT                   taps the one visible element showing exactly TEXT
//   tap X Y                    taps a point
//   drag X1 Y1 X2 Y2 SECONDS   down, moves spread over the frames at 60 Hz, up
//   board N                    sets the abacus to N by dragging its beads; the value read
//   type TEXT                  types into the focused text input
//   key NAME                   a key pressed and released: Tab, Shift+Tab, Enter, Space,
//                               Escape, Left, Right, Up, Down, 0 .. 9 (see KeyboardDriver)
//   wait SECONDS               steps frames at 60 Hz
//   shot FILE.png              saves the screen as a PNG, where the host can draw
//   restart                    starts the application again on the same data folder
//   quit                       ends the session
//
// A tap is a finger going down, a frame, up, a frame, through the normal input path. TEXT is
// the rest of the line, or a JSON string literal ("Line one\nLine two"); see CommandText.
// Anything wrong (an unknown command, bad numbers, no element or several showing the text,
// a board that reads otherwise after the drags) answers {"error":"..."} and the session goes
// on; a text that is not found or not unique also lists the "candidates". An answer carries
// "quit":true once the application asked to quit, and the session is then finished. A line
// longer than kMostLineBytes is answered with a short error, never echoed.
class Automation {
 public:
  // Far above any command and its text; a host reads no more of a line than this and one byte.
  static constexpr size_t kMostLineBytes = 64 * 1024;

  explicit Automation(AutomationHost& host);

  std::string Execute(std::string_view line);
  bool finished() const { return finished_; }

 private:
  // Thrown by a command to answer with an error, and the elements it may have meant.
  struct Failure : std::runtime_error {
    explicit Failure(const std::string& message, std::vector<ScreenElement> elements = {})
        : std::runtime_error(message), candidates(std::move(elements)) {}
    std::vector<ScreenElement> candidates;
  };

  void Run(const CommandText& command, JsonWriter& answer);
  void Screen(JsonWriter& answer);
  void Tap(const CommandText& command, JsonWriter& answer);
  void TapPoint(Vector2 screenPoint);
  void Drag(const CommandText& command, JsonWriter& answer);
  void Board(const CommandText& command, JsonWriter& answer);
  void Type(const CommandText& command, JsonWriter& answer);
  void PressKey(const CommandText& command, JsonWriter& answer);
  void Wait(const CommandText& command, JsonWriter& answer);
  void Shot(const CommandText& command, JsonWriter& answer);
  // The board's value, or null when the scene has none.
  void WriteBoard(JsonWriter& answer);
  // Where the keyboard's focus is: {"text":INDEX} into `screen` of the element it is on,
  // {"rod":N} on the board, or null.
  void WriteFocus(JsonWriter& answer, const std::vector<ScreenElement>& screen);
  // The board's rods from the left: each one's digit and its box.
  void WriteRods(JsonWriter& answer);
  // The coach's lit bead groups, each with the drag that makes its move.
  void WriteCoach(JsonWriter& answer);
  // The frames each number of the last flash-anzan run stood and the blank frames after it,
  // with the display rate the run was laid out for; null before any run.
  void WriteFlash(JsonWriter& answer);
  // The frames of `seconds` at 60 Hz; fails outside [0, limit].
  static int FramesOf(double seconds, double limit);

  AutomationHost& host_;
  SorobanHand hand_;
  KeyboardDriver keys_;
  bool finished_ = false;
};

}  // namespace zorvella
