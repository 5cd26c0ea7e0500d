#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvella {

// The length of UTF-8 text in UTF-16 code units, as phone text fields count characters: one
// for each code point below U+10000, two above. A malformed byte counts as one unit.
size_t Utf16Length(std::string_view text);

// The byte length of the longest prefix of `text` that holds at most `units` UTF-16 units and
// ends on a code point boundary.
size_t PrefixWithinUtf16Units(std::string_view text, size_t units);

// Removes the last code point of `text` (not just its last byte); nothing when empty.
void PopLastCodePoint(std::string& text);

}  // namespace zorvella
