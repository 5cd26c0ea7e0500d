/*
 * Decodes and encodes UTF-8 by hand and measures it in UTF-16 units. Counting, cutting and
 * removing all step through the text with DecodeUtf8, so they agree on where a character ends. No
 * state is kept between calls; the caller's `position` is the only cursor.
 */
#include "platform/Utf8.h"

namespace zorvella {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The UTF-16 units of the code point (or malformed byte) at `position`, moving past it.
size_t UnitsAt(std::string_view text, size_t& position) {
  const std::optional<char32_t> c = DecodeUtf8(text, position);
  return c && *c >= 0x10000 ? 2 : 1;
}

}  // namespace

// `position` must lie inside the text, since the lead byte is read before any length check. Bytes
// E3 81 82 start with c = 3, which grows to 0xC1 and then to 0x3042.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position]);
  size_t length = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++position;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07;
  } else {
    ++position;
    return std::nullopt;
  }
  if (position + length > text.size()) {
    ++position;
    return std::nullopt;
  }
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[position + k]);
    if (!IsContinuation(next)) {
      ++position;
      return std::nullopt;
    }
    c = (c << 6) | (next & 0x3F);
  }
  // The smallest code point that needs each length: C0 80 decodes to 0, below 0x80, so it is
  // refused as over-long.
  constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    ++position;
    return std::nullopt;
  }
  position += length;
  return c;
}

// `c` is not checked here, so a surrogate would be encoded as it stands.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

size_t Utf16Length(std::string_view text) {
  size_t total = 0;
  for (size_t position = 0; position < text.size();) total += UnitsAt(text, position);
  return total;
}

size_t PrefixWithinUtf16Units(std::string_view text, size_t units) {
  size_t used = 0;
  size_t position = 0;
  while (position < text.size()) {
    size_t next = position;
    const size_t these = UnitsAt(text, next);
    // A character of two units is never halved: with `units` 2, "a" followed by U+1F600 stops
    // after one byte, as 1 + 2 exceeds 2.
    if (used + these > units) break;
    used += these;
    position = next;
  }
  return position;
}

void PopLastCodePoint(std::string& text) {
  if (text.empty()) return;
  size_t start = text.size() - 1;
  // Step back over at most three continuation bytes to the lead byte.
  while (start > 0 && text.size() - start < 4 &&
         IsContinuation(static_cast<unsigned char>(text[start]))) {
    --start;
  }
  // If the bytes from `start` are not one whole code point, drop just the last byte.
  size_t end = start;
  // For "a" followed by the cut-short E3 81, decoding at E3 fails and only 81 goes.
  if (!DecodeUtf8(text, end) || end != text.size()) start = text.size() - 1;
  text.erase(start);
}

}  // namespace zorvella
