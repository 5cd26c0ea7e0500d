#include "platform/TextLayout.h"

#include <string_view>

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

// Japanese line breaking: closing marks, small kana and the long-vowel mark never begin a line,
// opening brackets never end one; the character before moves down with them instead.
bool NeverBeginsALine(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"、。，．・：；？！）」』】〕〉》ー～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ,.:;?!)]}";
  return kClosing.find(c) != std::u32string_view::npos;
}

bool NeverEndsALine(char32_t c) {
  static constexpr std::u32string_view kOpening = U"「『（【〔〈《([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

// Whether a line may end between `before` and `after`: after a space, or next to a character of
// a script written without spaces, unless the marks above forbid it.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (NeverBeginsALine(after) || NeverEndsALine(before)) return false;
  return before == ' ' || BreaksAnywhere(before) || BreaksAnywhere(after);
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
  char32_t previous = 0;     // the character before this one on the line
  while (position < text.size()) {
    const size_t here = position;
    const char32_t c = DecodeUtf8(text, position).value_or(kReplacementCharacter);
    if (c == '\n') {
      lines.push_back(Trimmed(text, lineStart, here));
      lineStart = position;
      width = 0.0f;
      lastBreak = kNone;
      previous = 0;
      continue;
    }
    if (here > lineStart && MayBreakBetween(previous, c)) lastBreak = here;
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
      previous = 0;
      continue;
    }
    width += w;
    previous = c;
  }
  lines.push_back(Trimmed(text, lineStart, text.size()));
}

}  // namespace zorvella
