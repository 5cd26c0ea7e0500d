#pragma once

#include <functional>

namespace zorvella {

class LabelButton;
class NumberEntry;
class SceneObject;

// What the pad's own buttons do besides entering digits.
struct NumberPadActions {
  std::function<void()> answer;     // こたえる / Answer
  std::function<void()> fromBoard;  // the board's value as the answer
};

struct NumberPadObjects {
  NumberEntry* entry = nullptr;
  LabelButton* boardButton = nullptr;
};

// The answer's number pad in `panel`, over the upper part of the space above the board: the
// entry "Entry" (carrying the NumberEntry) and Answer, Delete and From the board, and the keys
// 1–9 and 0 in two rows.
NumberPadObjects BuildNumberPad(SceneObject& panel, const NumberPadActions& actions);

}  // namespace zorvella
