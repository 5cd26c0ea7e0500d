#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvella {

// The pieces of one automation command line.
//
// A command is a word, then its arguments. Numbers are separated by spaces. A text argument is
// the rest of the line with the surrounding spaces taken away, as it stands; or, when it starts
// with a double quote, one JSON string literal, which is how a text with a line break
// ("Line one\nLine two"), a quote or outer spaces is written.
struct CommandText {
  std::string_view name;
  std::string_view rest;  // after the name, without surrounding blanks

  static CommandText Split(std::string_view line);

  // The rest as numbers; false unless it is exactly `count` finite numbers.
  bool Numbers(size_t count, std::vector<double>& numbers) const;
  // The rest as one text (see above); false with a reason for a malformed quoted text.
  bool Text(std::string& text, std::string& error) const;
};

// Parses a whole JSON string literal, quotes included, into UTF-8; false with a reason when it
// is not one (an unknown escape, a lone surrogate, anything after the closing quote).
bool ParseJsonString(std::string_view literal, std::string& text, std::string& error);

}  // namespace zorvella
