#include "platform/TextLayout.h"

#include "platform/Utf8.h"

namespace zorvella {
namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// Scripts written without spaces between words: a line may break before or after any of them.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, kana, ideographs, CJK punctuation
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

TextLine Trimmed(std::string_view text, size_t begin, size_t end) {
  while (end > begin && text[end - 1] == ' ') --end;
  return {begin, end};
}

}  // namespace

void BreakLines(std::string_view text, float maxWidth,
                const std::function<float(char32_t)>& advance, std::vector<TextLine>& lines) {
  lines.clear();
  const bool wrap = maxWidth > 0.0f;
  size_t lineStart = 0;
  size_t position = 0;
  float width = 0.0f;
  size_t lastBreak = kNone;  // where the current line may end, and the next begin
  while (position < text.size()) {
    const size_t here = position;
    const char32_t c = DecodeUtf8(text, position).value_or(kReplacementCharacter);
    if (c == '\n') {
      lines.push_back(Trimmed(text, lineStart, here));
      lineStart = position;
      width = 0.0f;
      lastBreak = kNone;
      continue;
    }
    if (BreaksAnywhere(c) && here > lineStart) lastBreak = here;
    const float w = advance(c);
    if (wrap && c != ' ' && width + w > maxWidth && here > lineStart) {
      const size_t end = lastBreak != kNone ? lastBreak : here;
      lines.push_back(Trimmed(text, lineStart, end));
      // Lay the rest of the line out again from its new start, spaces at the break skipped.
      lineStart = end;
      while (lineStart < text.size() && text[lineStart] == ' ') ++lineStart;
      position = lineStart;
      width = 0.0f;
      lastBreak = kNone;
      continue;
    }
    width += w;
    if (c == ' ' || BreaksAnywhere(c)) lastBreak = position;
  }
  lines.push_back(Trimmed(text, lineStart, text.size()));
}

}  // namespace zorvella
