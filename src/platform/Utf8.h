#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorvella {

// What a malformed sequence stands for when text must still be shown or stored.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at `text[position]` and moves `position` past it. A malformed
// sequence (cut short, a stray continuation byte, an over-long form, a UTF-16 surrogate, past
// U+10FFFF) yields nothing and moves one byte on, so decoding picks up again at the next byte.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& position);

// Appends the UTF-8 bytes of the code point `c`.
void AppendUtf8(std::string& out, char32_t c);

// The length of UTF-8 text in UTF-16 code units, as phone text fields count characters: one
// for each code point below U+10000, two above. A malformed byte counts as one unit.
size_t Utf16Length(std::string_view text);

// The byte length of the longest prefix of `text` that holds at most `units` UTF-16 units and
// ends on a code point boundary.
size_t PrefixWithinUtf16Units(std::string_view text, size_t units);

// Removes the last code point of `text` (not just its last byte); nothing when empty.
void PopLastCodePoint(std::string& text);

}  // namespace zorvella
