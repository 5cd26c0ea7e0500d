#pragma once

#include <cstdint>
#include <optional>

#include "platform/Component.h"
#include "platform/Event.h"

namespace zorvella {

class TextInput;

// The answer being entered, on the object of its TextInput: the number pad's keys, the
// keyboard, or the board's value put in whole. Only digits stay, at most `mostDigits` of them;
// Enter on a keyboard raises onEnter, while a finger going down elsewhere only takes the focus
// away.
class NumberEntry : public Component {
 public:
  int mostDigits = 6;
  Event<> onEnter;

  void Awake() override;

  void AddDigit(int digit);
  void DeleteDigit();
  // The value in place of what was entered; a negative one, or one of too many digits, leaves
  // the entry empty.
  void SetValue(int64_t value);
  void Clear();
  // What is entered, or none while nothing is.
  std::optional<int64_t> Value() const;
  void Focus();
  void EndEdit();

 private:
  TextInput& Field() const;
  // Keeps only the digits of what was typed, up to mostDigits.
  void Filter(const std::string& text);
};

}  // namespace zorvella
