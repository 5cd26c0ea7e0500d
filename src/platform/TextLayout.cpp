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

bool MarksForbidBreak(char32_t before, char32_t after) {
  return NeverBeginsALine(after) || NeverEndsALine(before);
}

// A ruby pair "{base|reading}" starting at `open`; false (the brace is a plain character) when
// it is not closed on its line or either part is empty.
bool ReadRuby(std::string_view text, size_t open, TextUnit& unit) {
  const size_t bar = text.find_first_of("|{}\n", open + 1);
  if (bar == std::string_view::npos || text[bar] != '|' || bar == open + 1) return false;
  const size_t close = text.find_first_of("|{}\n", bar + 1);
  if (close == std::string_view::npos || text[close] != '}' || close == bar + 1) return false;
  unit.kind = TextUnit::Kind::Ruby;
  unit.character = 0;
  unit.begin = open;
  unit.end = close + 1;
  unit.base = text.substr(open + 1, bar - open - 1);
  unit.reading = text.substr(bar + 1, close - bar - 1);
  return true;
}

char32_t FirstCharacter(std::string_view text) {
  size_t at = 0;
  return DecodeUtf8(text, at).value_or(kReplacementCharacter);
}

char32_t LastCharacter(std::string_view text) {
  size_t begin = text.size();
  while (begin > 0 && (static_cast<unsigned char>(text[begin - 1]) & 0xC0) == 0x80) --begin;
  if (begin > 0) --begin;
  return FirstCharacter(text.substr(begin));
}

bool StartsWithMark(std::string_view text, size_t at) {
  return text.substr(at, kBreakMarkUtf8.size()) == kBreakMarkUtf8;
}

TextLine Trimmed(std::string_view text, size_t begin, size_t end) {
  for (;;) {
    if (end > begin && text[end - 1] == ' ') {
      --end;
    } else if (end >= begin + kBreakMarkUtf8.size() &&
               StartsWithMark(text, end - kBreakMarkUtf8.size())) {
      end -= kBreakMarkUtf8.size();
    } else {
      return {begin, end};
    }
  }
}

size_t SkipSpacesAndMarks(std::string_view text, size_t at) {
  for (;;) {
    if (at < text.size() && text[at] == ' ') {
      ++at;
    } else if (StartsWithMark(text, at)) {
      at += kBreakMarkUtf8.size();
    } else {
      return at;
    }
  }
}

}  // namespace

bool NextUnit(std::string_view text, size_t& position, TextUnit& unit, TextMarks marks) {
  if (position >= text.size()) return false;
  const bool marked = marks != TextMarks::Literal;
  if (marked && text[position] == '{' && ReadRuby(text, position, unit)) {
    position = unit.end;
    return true;
  }
  unit.kind = TextUnit::Kind::Character;
  unit.begin = position;
  unit.character = DecodeUtf8(text, position).value_or(kReplacementCharacter);
  unit.end = position;
  if (marked && unit.character == kBreakMark) unit.kind = TextUnit::Kind::BreakMark;
  return true;
}

bool HasReadings(std::string_view text) {
  size_t position = 0;
  TextUnit unit;
  while (NextUnit(text, position, unit)) {
    if (unit.kind == TextUnit::Kind::Ruby) return true;
  }
  return false;
}

std::string PlainText(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  size_t position = 0;
  TextUnit unit;
  while (NextUnit(text, position, unit)) {
    if (unit.kind == TextUnit::Kind::Ruby) plain += unit.base;
    if (unit.kind == TextUnit::Kind::Character)
      plain += text.substr(unit.begin, unit.end - unit.begin);
  }
  return plain;
}

void BreakLines(std::string_view text, float maxWidth,
                const std::function<float(char32_t)>& advance, std::vector<TextLine>& lines,
                TextMarks marks) {
  lines.clear();
  const bool wrap = maxWidth > 0.0f;
  // A text with break marks keeps its phrases whole.
  const bool marked =
      marks != TextMarks::Literal && text.find(kBreakMarkUtf8) != std::string_view::npos;
  size_t lineStart = 0;
  size_t position = 0;
  float width = 0.0f;
  size_t lastBreak = kNone;      // where the current line may end, and the next begin
  size_t markAt = kNone;         // a break mark since the last unit drawn
  char32_t previous = 0;         // the last character drawn on the line
  size_t previousBegin = kNone;  // where the unit of that character begins
  const auto newLine = [&](size_t start) {
    lineStart = position = start;
    width = 0.0f;
    lastBreak = markAt = previousBegin = kNone;
    previous = 0;
  };
  TextUnit unit;
  while (NextUnit(text, position, unit, marks)) {
    const bool ruby = unit.kind == TextUnit::Kind::Ruby;
    if (unit.kind == TextUnit::Kind::BreakMark) {
      if (unit.begin > lineStart) markAt = unit.begin;
      continue;
    }
    if (!ruby && unit.character == '\n') {
      lines.push_back(Trimmed(text, lineStart, unit.begin));
      newLine(unit.end);
      continue;
    }
    const char32_t first = ruby ? FirstCharacter(unit.base) : unit.character;
    const char32_t last = ruby ? LastCharacter(unit.base) : unit.character;
    if (previous != 0 && !MarksForbidBreak(previous, first)) {
      if (markAt != kNone) {
        lastBreak = markAt;
      } else if (previous == ' ' ||
                 (!marked && (BreaksAnywhere(previous) || BreaksAnywhere(first)))) {
        lastBreak = unit.begin;
      }
    }
    const float w = ForEachPiece(text.substr(unit.begin, unit.end - unit.begin), advance, marks,
                                 [](const TextPiece&) {});
    if (wrap && unit.character != ' ' && width + w > maxWidth && unit.begin > lineStart) {
      size_t end = lastBreak != kNone ? lastBreak : unit.begin;
      // Cut inside a phrase, a closing mark still takes the character before it along (when
      // that one may begin a line itself).
      if (lastBreak == kNone && MarksForbidBreak(previous, first) && !NeverBeginsALine(previous) &&
          previousBegin != kNone && previousBegin > lineStart) {
        end = previousBegin;
      }
      lines.push_back(Trimmed(text, lineStart, end));
      // Lay the rest of the line out again from its new start, spaces and marks skipped.
      newLine(SkipSpacesAndMarks(text, end));
      continue;
    }
    width += w;
    previous = last;
    previousBegin = unit.begin;
    markAt = kNone;
  }
  lines.push_back(Trimmed(text, lineStart, text.size()));
}

}  // namespace zorvella
