/*
 * Runs one text command at a time against the app and answers each with one JSON object. Execute
 * opens the object, Run picks the handler by the command's name, and the handler either reads the
 * scene or queues input and steps the host frame by frame. Where a handler throws, Execute drops
 * what was written so far and answers with an error instead. Points and boxes in commands and
 * answers are in screen coordinates and are converted from and to the engine's on the way.
 * `finished_` is set by the quit command or when the host asks to quit.
 */
#include "hosts/automate/Automation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

#include "abacus/BeadCue.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"
#include "anzan/AnzanFlashWindow.h"
#include "hosts/automate/AutomationHost.h"
#include "hosts/automate/CommandText.h"
#include "hosts/automate/FingerTap.h"
#include "hosts/automate/JsonWriter.h"
#include "hosts/automate/ScreenSpace.h"
#include "platform/Scene.h"
#include "platform/TextInput.h"

namespace zorvella {
namespace {

constexpr double kFramesPerSecond = 60.0;
// Long enough for any fade or timer a script waits for, short enough that a typo (wait 6000)
// does not hang the session for hours.
constexpr double kMaxWaitSeconds = 600.0;
// A drag steps the host once for each frame, so this allows 3600 moves at most.
constexpr double kMaxDragSeconds = 60.0;
// Drags use the first finger, as the mouse does; each lifts it before it answers.
constexpr int kFinger = 0;

// Writes only a value, so the caller has to write the key first, or be inside an array.
void WriteBox(JsonWriter& json, const Rect& rect) {
  const ScreenBox box = ScreenBoxFromEngine(rect);
  json.BeginObject()
      .Key("x")
      .Number(box.x)
      .Key("y")
      .Number(box.y)
      .Key("w")
      .Number(box.w)
      .Key("h")
      .Number(box.h)
      .EndObject();
}

void WriteElement(JsonWriter& json, const ScreenElement& element) {
  json.BeginObject().Key("text").String(element.text).Key("kind").String(KindName(element.kind));
  // Several keys are written only where they apply: a label has no "pressable", while "live" and
  // "placeholder" appear only when true. A reader must take a missing key as no.
  if (element.kind != ScreenElement::Kind::Label) json.Key("pressable").Bool(element.pressable);
  if (element.announced) json.Key("live").Bool(true);
  if (element.kind == ScreenElement::Kind::Input) {
    json.Key("focused").Bool(element.focused);
    if (element.placeholder) json.Key("placeholder").Bool(true);
  }
  if (!element.state.empty()) json.Key("state").String(element.state);
  json.Key("box");
  WriteBox(json, element.box);
  json.EndObject();
}

// Adds two keys to the object already open, unlike WriteBox, which opens one of its own.
void WritePoint(JsonWriter& json, Vector2 screen) {
  json.Key("x").Number(screen.x).Key("y").Number(screen.y);
}

}  // namespace

Automation::Automation(AutomationHost& host) : host_(host), hand_(host), keys_(host) {}

std::string Automation::Execute(std::string_view line) {
  const CommandText command = CommandText::Split(line);
  JsonWriter answer;
  answer.BeginObject();
  try {
    // Checked inside the try, so that a line that is too long is answered as an error like any
    // other, before a command has run.
    if (line.size() > kMostLineBytes) {
      throw Failure("a line may hold at most " + std::to_string(kMostLineBytes) + " bytes");
    }
    Run(command, answer);
  } catch (const Failure& failure) {
    // The handler may have left keys or an open array behind, so a new writer replaces the old one
    // instead of adding to it.
    answer = JsonWriter();
    answer.BeginObject().Key("error").String(failure.what());
    if (!failure.candidates.empty()) {
      answer.Key("candidates").BeginArray();
      for (const ScreenElement& element : failure.candidates) WriteElement(answer, element);
      answer.EndArray();
    }
  } catch (const std::exception& e) {
    // The driver's own helpers throw for a board that cannot show a value, and so on.
    answer = JsonWriter();
    answer.BeginObject().Key("error").String(e.what());
  }
  // Asked after success and failure alike, because the frames a command stepped may have made the
  // app quit. The object is still open, so "quit" joins either kind of answer.
  if (host_.quitRequested()) {
    answer.Key("quit").Bool(true);
    finished_ = true;
  }
  answer.EndObject();
  return answer.text();
}

void Automation::Run(const CommandText& command, JsonWriter& answer) {
  const std::string_view name = command.name;
  const auto noArguments = [&] {
    // A stray argument is refused before the command has any effect: "quit now" gives an error and
    // the session goes on.
    if (!command.rest.empty()) {
      throw Failure(std::string(name) + " takes no arguments");
    }
  };
  if (name.empty()) throw Failure("empty command");
  if (name == "screen") {
    noArguments();
    Screen(answer);
  } else if (name == "tap") {
    Tap(command, answer);
  } else if (name == "drag") {
    Drag(command, answer);
  } else if (name == "board") {
    Board(command, answer);
  } else if (name == "type") {
    Type(command, answer);
  } else if (name == "key") {
    PressKey(command, answer);
  } else if (name == "wait") {
    Wait(command, answer);
  } else if (name == "shot") {
    Shot(command, answer);
  } else if (name == "restart") {
    noArguments();
    host_.Restart();
    // The first frame starts every behaviour, so the next screen reads as a person sees it.
    host_.Step(1);
    answer.Key("ok").Bool(true);
  } else if (name == "quit") {
    noArguments();
    // Only marks the session as over; Execute still closes and returns the answer.
    finished_ = true;
    answer.Key("ok").Bool(true);
  } else {
    throw Failure("unknown command '" + std::string(name) +
                  "' (screen, tap, drag, board, type, key, wait, shot, restart, quit)");
  }
}

void Automation::Screen(JsonWriter& answer) {
  // One reading serves both the list and WriteFocus, which gives the focus as an index into that
  // list.
  const std::vector<ScreenElement> screen = ReadScreen(host_.scene());
  answer.Key("ok").Bool(true).Key("texts").BeginArray();
  for (const ScreenElement& element : screen) WriteElement(answer, element);
  answer.EndArray();
  if (const std::string notice = host_.notice(); !notice.empty()) {
    answer.Key("notice").String(notice);
  }
  WriteBoard(answer);
  WriteRods(answer);
  WriteCoach(answer);
  WriteFlash(answer);
  WriteFocus(answer, screen);
}

void Automation::WriteFlash(JsonWriter& answer) {
  answer.Key("flash");
  const SceneObject* object = host_.scene().Find("AnzanFlash");
  const auto* window = object != nullptr ? object->GetComponent<AnzanFlashWindow>() : nullptr;
  // A window that has not flashed anything yet gives null, just as a missing window does.
  if (window == nullptr || window->lastRun().count == 0) {
    answer.Null();
    return;
  }
  const FlashTrace& run = window->lastRun();
  answer.BeginObject().Key("rate").Integer(run.framesPerSecond).Key("shown").BeginArray();
  // "shown" and "blank" both hold `run.count` entries, so the same index in each belongs together.
  for (int i = 0; i < run.count; ++i) answer.Integer(run.shown[i]);
  answer.EndArray().Key("blank").BeginArray();
  for (int i = 0; i < run.count; ++i) answer.Integer(run.blank[i]);
  answer.EndArray().EndObject();
}

void Automation::WriteRods(JsonWriter& answer) {
  answer.Key("rods").BeginArray();
  const SceneObject* object = host_.scene().Find("Soroban");
  // The hand is asked about rods only once a board is found; without one the array stays empty.
  if (object != nullptr && object->GetComponent<Soroban>() != nullptr) {
    // From the left, as they are read.
    for (int rod = hand_.ColumnCount() - 1; rod >= 0; --rod) {
      // Rod 0 comes last: with 3 rods the entries are rods 2, 1 and 0. An entry's place is
      // therefore not its rod number, which is what "coach" gives.
      answer.BeginObject().Key("value").Integer(hand_.Column(rod).GetValue()).Key("box");
      WriteBox(answer, hand_.RodBox(rod));
      answer.EndObject();
    }
  }
  answer.EndArray();
}

void Automation::WriteFocus(JsonWriter& answer, const std::vector<ScreenElement>& screen) {
  answer.Key("focus");
  // A focused rod goes before the scene's own focus and is given by its number. Otherwise the
  // answer is an index into `screen`, or null when the focus is on nothing listed there.
  if (const std::optional<int> rod = keys_.focusedRod()) {
    answer.BeginObject().Key("rod").Integer(*rod).EndObject();
    return;
  }
  const SceneObject* focus = host_.scene().keyboardFocus();
  const auto on = std::find_if(screen.begin(), screen.end(), [&](const ScreenElement& element) {
    // Without the null test, an element that carries no object would match a scene that has no
    // focus.
    return focus != nullptr && element.object == focus;
  });
  if (on == screen.end()) {
    answer.Null();
    return;
  }
  answer.BeginObject().Key("text").Integer(static_cast<int>(on - screen.begin())).EndObject();
}

void Automation::PressKey(const CommandText& command, JsonWriter& answer) {
  const std::optional<KeyPress> press = ParseKey(command.rest);
  if (!press) {
    throw Failure(
        "key needs one of Tab, Shift+Tab, Enter, Space, Escape, Left, Right, Up, "
        "Down, 0 .. 9, not '" +
        std::string(command.rest) + "'");
  }
  const bool handled = keys_.Press(*press);
  answer.Key("ok").Bool(true).Key("handled").Bool(handled);
  // The screen is read again after the press, since the key may have moved the focus or changed
  // what is listed.
  WriteFocus(answer, ReadScreen(host_.scene()));
}

void Automation::WriteCoach(JsonWriter& answer) {
  answer.Key("coach").BeginArray();
  const SceneObject* object = host_.scene().Find("Soroban");
  const BoardCue* cue = object != nullptr ? object->GetComponent<BoardCue>() : nullptr;
  if (cue != nullptr) {
    for (const LitGroup& group : cue->lit()) {
      // The bead a finger takes: the five-bead, or the one-bead that pushes the group along.
      const int bead = group.toBar ? group.first + group.count - 1 : group.first;
      // For a group with `first` 1 and `count` 3, `bead` is 3 on the way to the bar and 1 on the
      // way back. The five-bead needs only its rod.
      const Vector2 from =
          group.five ? hand_.FiveBeadPoint(group.rod) : hand_.OneBeadPoint(group.rod, bead);
      const float travel =
          group.five ? hand_.FiveBeadTravel(group.rod) : hand_.OneBeadTravel(group.rod, bead);
      // Toward the bar is up for one-beads and down for the five-bead.
      const float dy = (group.five ? -travel : travel) * (group.toBar ? 1.0f : -1.0f);
      // The two ends make a vertical drag that a script can pass on to the drag command. With a
      // travel of 20 engine units, a one-bead going in ends 20 higher and a five-bead going in
      // ends 20 lower; the conversion to screen points comes last.
      const Vector2 a = ScreenPointFromEngine(from);
      const Vector2 b = ScreenPointFromEngine({from.x, from.y + dy});
      answer.BeginObject()
          .Key("rod")
          .Integer(group.rod)
          .Key("bead")
          .String(group.five ? "five" : "one")
          .Key("direction")
          .String(group.toBar ? "in" : "out")
          .Key("count")
          .Integer(group.count)
          .Key("tone")
          .String(cue->tone() == CueTone::Undo ? "undo" : "next")
          .Key("drag")
          .BeginObject()
          .Key("x1")
          .Number(a.x)
          .Key("y1")
          .Number(a.y)
          .Key("x2")
          .Number(b.x)
          .Key("y2")
          .Number(b.y)
          .EndObject()
          .EndObject();
    }
  }
  answer.EndArray();
}

void Automation::WriteBoard(JsonWriter& answer) {
  answer.Key("board");
  const SceneObject* object = host_.scene().Find("Soroban");
  const Soroban* board = object != nullptr ? object->GetComponent<Soroban>() : nullptr;
  if (board != nullptr) {
    answer.Integer(board->GetValue());
  } else {
    // Null means that the scene has no board, whereas an empty board gives 0.
    answer.Null();
  }
}

void Automation::TapPoint(Vector2 screenPoint) { TapAt(host_, EnginePointFromScreen(screenPoint)); }

void Automation::Tap(const CommandText& command, JsonWriter& answer) {
  if (command.rest.empty()) throw Failure("tap needs a text, or X Y");
  std::vector<double> numbers;
  // Numbers are tried first, so "tap 10 20" is a point and is not looked up as a text.
  if (command.Numbers(2, numbers)) {
    const Vector2 point{static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
    TapPoint(point);
    answer.Key("ok").Bool(true);
    WritePoint(answer, point);
    return;
  }
  std::string text;
  std::string error;
  if (!command.Text(text, error)) throw Failure("tap: " + error);
  std::vector<ScreenElement> seen = ReadScreen(host_.scene());
  std::vector<ScreenElement> matches;
  for (const ScreenElement& element : seen) {
    // The whole text must be equal, with the same capitals; a part of it does not match.
    if (element.text == text) matches.push_back(element);
  }
  if (matches.empty()) {
    // Here the candidates are everything on the screen, so that the script can see what it could
    // have asked for.
    throw Failure("no visible element shows " + JsonWriter::Quote(text), std::move(seen));
  }
  // Two elements a person sees with the same text: which one is meant is the script's to say,
  // by a point.
  if (matches.size() > 1) {
    // The message first: the candidates are moved into the failure.
    const std::string message =
        std::to_string(matches.size()) + " visible elements show " + JsonWriter::Quote(text);
    throw Failure(message, std::move(matches));
  }
  // This is a copy made before the tap, so the answer tells how the element was seen then, even if
  // the tap takes it off the screen.
  const ScreenElement& target = matches.front();
  const Vector2 point = ScreenPointFromEngine(target.box.center);
  TapPoint(point);
  answer.Key("ok")
      .Bool(true)
      .Key("text")
      .String(target.text)
      .Key("kind")
      .String(KindName(target.kind));
  if (target.kind != ScreenElement::Kind::Label) answer.Key("pressable").Bool(target.pressable);
  WritePoint(answer, point);
}

void Automation::Drag(const CommandText& command, JsonWriter& answer) {
  std::vector<double> numbers;
  if (!command.Numbers(5, numbers)) throw Failure("drag needs X1 Y1 X2 Y2 SECONDS");
  // At least one frame, so that a drag of 0 seconds still makes one move and the division below
  // has no zero under it.
  const int frames = std::max(1, FramesOf(numbers[4], kMaxDragSeconds));
  const Vector2 from =
      EnginePointFromScreen({static_cast<float>(numbers[0]), static_cast<float>(numbers[1])});
  const Vector2 to =
      EnginePointFromScreen({static_cast<float>(numbers[2]), static_cast<float>(numbers[3])});
  // Press, moves and release each get a frame of their own, so the app handles them one after the
  // other as it would a real finger.
  host_.QueuePointer(kFinger, PointerAction::Down, from);
  host_.Step(1);
  for (int frame = 1; frame <= frames; ++frame) {
    // `t` starts one step in and ends at exactly 1. A drag of 0.05 seconds has 3 frames, with
    // moves to 1/3, 2/3 and the whole of the way, so the finger is at the end before it lifts.
    const float t = static_cast<float>(frame) / static_cast<float>(frames);
    host_.QueuePointer(kFinger, PointerAction::Move, from + (to - from) * t);
    host_.Step(1);
  }
  host_.QueuePointer(kFinger, PointerAction::Up, to);
  host_.Step(1);
  // The two extra frames are the press and the release: half a second gives 30 + 2 = 32.
  answer.Key("ok").Bool(true).Key("frames").Integer(frames + 2);
}

void Automation::Board(const CommandText& command, JsonWriter& answer) {
  int32_t value = 0;
  const std::string_view text = command.rest;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text, so "12a" is refused. So are "+5", as from_chars takes
  // no plus sign, and 3000000000, which does not fit in 32 bits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw Failure("board needs a whole number, not '" + std::string(text) + "'");
  }
  try {
    // An exception that is not a std::runtime_error passes on to Execute and is answered without
    // the board's value.
    hand_.SetValue(value);
  } catch (const std::runtime_error& e) {
    // The drags went through but the board reads otherwise: say what it shows.
    answer = JsonWriter();
    answer.BeginObject().Key("error").String(e.what());
    WriteBoard(answer);
    return;
  }
  answer.Key("ok").Bool(true);
  WriteBoard(answer);
}

void Automation::Type(const CommandText& command, JsonWriter& answer) {
  std::string text;
  std::string error;
  if (!command.Text(text, error)) throw Failure("type: " + error);
  if (text.empty()) throw Failure("type needs a text");
  // The focus is checked before anything is queued, so a failed command leaves no text waiting for
  // a later frame.
  TextInput* input = TextInput::FocusedIn(host_.scene().root());
  if (input == nullptr) throw Failure("no text input has the focus: tap one first");
  host_.QueueText(text);
  host_.Step(1);
  // Read after the step, so this is what the field now holds and not an echo of what was sent.
  answer.Key("ok").Bool(true).Key("text").String(input->text());
}

void Automation::Wait(const CommandText& command, JsonWriter& answer) {
  std::vector<double> numbers;
  if (!command.Numbers(1, numbers)) throw Failure("wait needs SECONDS");
  const int frames = FramesOf(numbers[0], kMaxWaitSeconds);
  host_.Step(frames);
  answer.Key("ok").Bool(true).Key("frames").Integer(frames);
}

void Automation::Shot(const CommandText& command, JsonWriter& answer) {
  std::string file;
  std::string error;
  if (!command.Text(file, error)) throw Failure("shot: " + error);
  constexpr std::string_view kSuffix = ".png";
  // Something must stand before the suffix, so ".png" alone is refused, and so is "a.PNG", because
  // capitals count.
  if (file.size() <= kSuffix.size() || file.substr(file.size() - kSuffix.size()) != kSuffix) {
    throw Failure("shot needs a file name ending in .png");
  }
  // The host returns an error message, which is empty when the picture was saved.
  error = host_.SaveScreenshot(file);
  if (!error.empty()) throw Failure("shot: " + error);
  answer.Key("ok").Bool(true).Key("file").String(file);
}

int Automation::FramesOf(double seconds, double limit) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
  if (!(seconds >= 0.0 && seconds <= limit)) {
    throw Failure("SECONDS must lie between 0 and " + std::to_string(static_cast<int>(limit)));
  }
  // Rounds to the nearest frame: 0.5 seconds is 30 frames, 0.01 is 1, and 0.005 is 0, so such a
  // short wait steps nothing.
  return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

}  // namespace zorvella
