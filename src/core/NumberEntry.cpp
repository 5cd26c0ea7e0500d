/*
 * Keeps the text of the TextInput on the same object to digits and reads it as a number. Awake
 * must run first, since it hooks Filter to text changes and onEnter to the end of an edit. The
 * entry holds no copy of the value, so Value parses the field's text at each call.
 */
#include "core/NumberEntry.h"

#include <charconv>
#include <string>

#include "core/SceneRefs.h"
#include "platform/Input.h"
#include "platform/TextInput.h"

namespace zorvella {

TextInput& NumberEntry::Field() const {
  return RequireComponent<TextInput>(&gameObject(), "NumberEntry");
}

void NumberEntry::Awake() {
  // No character limit on the field: a paste of digits among other signs keeps all its digits,
  // up to the most, where a limit would cut it before the others were taken out.
  TextInput& input = Field();
  input.onValueChanged.AddListener([this](const std::string& text) { Filter(text); });
  input.onEndEdit.AddListener([this](const std::string&) {
    if (Input::touchCount() == 0) onEnter.Invoke();
  });
}

void NumberEntry::Filter(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9' && static_cast<int>(digits.size()) < mostDigits) digits += c;
  }
  // Written back without notifying, so Filter does not set itself off again: "1a2" becomes "12"
  // once.
  if (digits != text) Field().SetTextWithoutNotify(digits);
}

// The cap is not checked here; Filter cuts a digit beyond mostDigits.
void NumberEntry::AddDigit(int digit) {
  if (digit < 0 || digit > 9) return;
  TextInput& input = Field();
  input.SetText(input.text() + static_cast<char>('0' + digit));
  input.Focus();
}

void NumberEntry::DeleteDigit() {
  TextInput& input = Field();
  if (!input.text().empty()) input.SetText(input.text().substr(0, input.text().size() - 1));
  input.Focus();
}

void NumberEntry::SetValue(int64_t value) {
  const std::string text = std::to_string(value);
  // The sign needs its own test: "-5" is short enough to pass the length check.
  Field().SetText(value < 0 || static_cast<int>(text.size()) > mostDigits ? "" : text);
}

void NumberEntry::Clear() { Field().SetTextWithoutNotify(""); }

std::optional<int64_t> NumberEntry::Value() const {
  const std::string& text = Field().text();
  int64_t value = 0;
  // The whole text must be read, and a number too large for int64_t gives none.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

void NumberEntry::Focus() { Field().Focus(); }

void NumberEntry::EndEdit() { Field().EndEdit(); }

}  // namespace zorvella
