/*
 * Cuts a command line into a name and its arguments, and reads those as numbers or as one text.
 * Split comes first and copies nothing; Numbers and Text then parse the rest on demand, so a
 * handler may try one and fall back to the other. Quoted text goes through ParseJsonString, which
 * decodes escapes to UTF-8 and stops at the first error.
 */
#include "hosts/automate/CommandText.h"

#include <cmath>

#include "platform/Utf8.h"
#include "platform/compat/CharConv.h"

namespace zorvella {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool HexDigits(std::string_view text, size_t at, unsigned& value) {
  if (at + 4 > text.size()) return false;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + 4, value, 16);
  // The end check demands all four digits: 12g4 parses as far as the g and is refused.
  return error == std::errc() && end == text.data() + at + 4;
}

// Reads the \uXXXX escape at `at` (just past the 'u'), a surrogate pair taking two.
bool ReadUnicodeEscape(std::string_view literal, size_t& at, std::string& text) {
  unsigned unit = 0;
  if (!HexDigits(literal, at, unit)) return false;
  at += 4;
  // A low surrogate is valid only as the second half of a pair.
  if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    unsigned low = 0;
    if (literal.substr(at, 2) != "\\u" || !HexDigits(literal, at + 2, low) || low < 0xDC00 ||
        low > 0xDFFF) {
      return false;
    }
    at += 6;
    // Each half gives ten bits: D83D and DE00 make 0x10000 + 0xF400 + 0x200 = 0x1F600.
    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
  }
  AppendUtf8(text, static_cast<char32_t>(unit));
  return true;
}

}  // namespace

CommandText CommandText::Split(std::string_view line) {
  line = Trim(line);
  size_t nameEnd = 0;
  while (nameEnd < line.size() && !IsBlank(line[nameEnd])) ++nameEnd;
  // Both views point into the caller's line, so the result must not outlive that buffer.
  return {line.substr(0, nameEnd), Trim(line.substr(nameEnd))};
}

bool CommandText::Numbers(size_t count, std::vector<double>& numbers) const {
  numbers.clear();
  std::string_view left = rest;
  while (!left.empty()) {
    size_t end = 0;
    while (end < left.size() && !IsBlank(left[end])) ++end;
    double value = 0;
    const auto [last, error] = compat::from_chars(left.data(), left.data() + end, value);
    // Refuses trailing characters as in 12px, and the infinities and NaN that from_chars itself
    // accepts. On false the vector may hold the numbers read so far.
    if (error != std::errc() || last != left.data() + end || !std::isfinite(value)) return false;
    numbers.push_back(value);
    left = Trim(left.substr(end));
  }
  return numbers.size() == count;
}

bool CommandText::Text(std::string& text, std::string& error) const {
  // Only a leading quote selects JSON parsing; a quote further on is plain text, and plain text
  // cannot fail.
  if (!rest.empty() && rest.front() == '"') return ParseJsonString(rest, text, error);
  text.assign(rest);
  return true;
}

bool ParseJsonString(std::string_view literal, std::string& text, std::string& error) {
  text.clear();
  if (literal.empty() || literal.front() != '"') {
    error = "a quoted text starts with a double quote";
    return false;
  }
  size_t at = 1;
  while (at < literal.size()) {
    const char c = literal[at++];
    if (c == '"') {
      if (at != literal.size()) {
        error = "nothing may follow the closing quote";
        return false;
      }
      return true;
    }
    // Without the cast, bytes of UTF-8 sequences would be negative where char is signed and be
    // taken for control characters.
    if (static_cast<unsigned char>(c) < 0x20) {
      error = "a control character must be escaped in a quoted text";
      return false;
    }
    if (c != '\\') {
      text += c;
      continue;
    }
    // A backslash as the last character leaves the loop and is reported as a missing closing
    // quote.
    if (at >= literal.size()) break;
    const char escape = literal[at++];
    switch (escape) {
      case '"':
      case '\\':
      case '/':
        text += escape;
        break;
      case 'b':
        text += '\b';
        break;
      case 'f':
        text += '\f';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      case 't':
        text += '\t';
        break;
      case 'u':
        if (!ReadUnicodeEscape(literal, at, text)) {
          error = "a \\u escape needs four hex digits and whole surrogate pairs";
          return false;
        }
        break;
      default:
        error = std::string("unknown escape \\") + escape;
        return false;
    }
  }
  error = "the quoted text has no closing quote";
  return false;
}

}  // namespace zorvella
