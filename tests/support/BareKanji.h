#pragma once

#include <string>
#include <string_view>

namespace zorvella {

// The kanji of `drawn` (a text as a label hands it to the host) that stand without a reading
// over them, in order; empty when each has one.
std::u32string BareKanji(std::string_view drawn);

// `text` as UTF-8, for messages.
std::string Utf8(std::u32string_view text);

}  // namespace zorvella
