#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace zorvella {

// One line of laid-out text: a byte range of the UTF-8 text, trailing spaces left out.
struct TextLine {
  size_t begin = 0;
  size_t end = 0;
};

// Breaks `text` into lines: at each "\n", and, when `maxWidth` is positive, wherever the next
// character would make the line wider than that. A line breaks after a space when it can, and
// anywhere around a CJK character (Japanese has no spaces); a word wider than the whole line
// is cut between characters. `advance` gives each character's width; a malformed byte reads
// as U+FFFD, so bad text never stops the layout.
void BreakLines(std::string_view text, float maxWidth,
                const std::function<float(char32_t)>& advance, std::vector<TextLine>& lines);

}  // namespace zorvella
