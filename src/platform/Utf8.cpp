#include "platform/Utf8.h"

namespace zorvella {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The byte length of the code point starting at `text[at]`, and its UTF-16 units.
size_t CodePointAt(std::string_view text, size_t at, size_t& units) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t length = lead < 0x80             ? 1
                  : (lead & 0xE0) == 0xC0 ? 2
                  : (lead & 0xF0) == 0xE0 ? 3
                  : (lead & 0xF8) == 0xF0 ? 4
                                          : 1;
  // A truncated or broken sequence: its lead byte stands alone.
  for (size_t i = 1; i < length; ++i) {
    if (at + i >= text.size() || !IsContinuation(static_cast<unsigned char>(text[at + i]))) {
      length = 1;
      break;
    }
  }
  units = length == 4 ? 2 : 1;
  return length;
}

}  // namespace

size_t Utf16Length(std::string_view text) {
  size_t total = 0;
  for (size_t at = 0; at < text.size();) {
    size_t units = 0;
    at += CodePointAt(text, at, units);
    total += units;
  }
  return total;
}

size_t PrefixWithinUtf16Units(std::string_view text, size_t units) {
  size_t used = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t these = 0;
    const size_t length = CodePointAt(text, at, these);
    if (used + these > units) break;
    used += these;
    at += length;
  }
  return at;
}

void PopLastCodePoint(std::string& text) {
  if (text.empty()) return;
  size_t start = text.size() - 1;
  // Step back over at most three continuation bytes to the lead byte.
  while (start > 0 && text.size() - start < 4 &&
         IsContinuation(static_cast<unsigned char>(text[start]))) {
    --start;
  }
  size_t units = 0;
  // If the bytes from `start` do not form one whole code point, drop just the last byte.
  if (CodePointAt(text, start, units) != text.size() - start) start = text.size() - 1;
  text.erase(start);
}

}  // namespace zorvella
