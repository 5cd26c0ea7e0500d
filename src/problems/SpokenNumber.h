#pragma once

#include <cstdint>
#include <string>

namespace zorvella {

// How a Japanese teacher reads `number` aloud, in hiragana: 35 さんじゅうご, 300 さんびゃく,
// 8000 はっせん, 12345 いちまんにせんさんびゃくよんじゅうご. 0 to 99,999,999; throws
// std::out_of_range outside.
std::string JapaneseReading(int32_t number);

}  // namespace zorvella
