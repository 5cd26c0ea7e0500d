#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvella {

// Texts carry two marks of their own. "{梁|はり}" is the base 梁 with its reading はり drawn in
// small kana above it; the pair is never split across lines. U+200B (zero width space) marks a
// place where a line may break: a text that has one breaks Japanese only at its marks (and after
// spaces), so a phrase is never cut inside; a text without marks breaks beside any CJK character.
inline constexpr char32_t kBreakMark = 0x200B;
inline constexpr std::string_view kBreakMarkUtf8 = "\u200b";
// A reading is drawn at this fraction of its base's size, in a band of `kReadingBand` times the
// font size above each line of a text that shows readings.
inline constexpr float kReadingScale = 0.5f;
inline constexpr float kReadingBand = 0.5f;
// A reading longer than its base may reach this far (in its base's first character) over the
// characters beside it, half a character on each side, before it widens the base: 終了 under
// しゅうりょう keeps no gap before it.
inline constexpr float kReadingOverhang = 1.0f;

// How a text's marks are taken: read, with the readings drawn or hidden, or not at all (a text
// a person typed is drawn as written, braces and all).
enum class TextMarks : uint8_t { Readings, Bases, Literal };

// One line of laid-out text: a byte range of the marked UTF-8 text, trailing spaces left out.
struct TextLine {
  size_t begin = 0;
  size_t end = 0;
};

// One step through a marked text: a character, a base with its reading, or a break mark.
struct TextUnit {
  enum class Kind { Character, Ruby, BreakMark };
  Kind kind = Kind::Character;
  size_t begin = 0;  // the unit's bytes in the text
  size_t end = 0;
  char32_t character = 0;  // for a Character; malformed bytes read as U+FFFD
  std::string_view base;   // for a Ruby
  std::string_view reading;
};

// Reads the unit at `position` and moves past it; false at the end of the text. A Literal text
// is read as characters only.
bool NextUnit(std::string_view text, size_t& position, TextUnit& unit,
              TextMarks marks = TextMarks::Readings);

// Breaks `text` into lines: at each "\n", and, when `maxWidth` is positive, wherever the next
// unit would make the line wider than that. A line breaks after a space when it can, and at a
// break mark or (in a text without marks) around a CJK character; a word wider than the whole
// line is cut between characters, never inside a base and its reading. `advance` gives each
// character's width; a reading is as wide as its base or its small kana, whichever is wider,
// when readings are drawn.
void BreakLines(std::string_view text, float maxWidth,
                const std::function<float(char32_t)>& advance, std::vector<TextLine>& lines,
                TextMarks marks = TextMarks::Readings);

// Whether `text` has a reading: shown, its lines need the band above them.
bool HasReadings(std::string_view text);

// The text as a reader without readings sees it: bases kept, readings and break marks dropped.
std::string PlainText(std::string_view text);

// One run of a laid-out line to draw: base text `x` from the line's start, or a reading (drawn
// at kReadingScale of the font size) centred above its base, reaching over its neighbours by up
// to kReadingOverhang (but not before the line's start, nor over the reading before it). Widths
// are as drawn.
struct TextPiece {
  std::string_view text;
  float x = 0.0f;
  float width = 0.0f;
  bool reading = false;
};

// Calls `visit` with each piece of `line`, marks left out; readings only when they are drawn.
// Returns the line's width. Plain runs are handed over whole, so a host can shape them.
template <class Advance, class Visit>
float ForEachPiece(std::string_view line, Advance&& advance, TextMarks marks, Visit&& visit) {
  const bool readings = marks == TextMarks::Readings;
  const auto widthOf = [&advance](std::string_view text) {
    float width = 0.0f;
    size_t at = 0;
    TextUnit unit;
    while (NextUnit(text, at, unit)) width += advance(unit.character);
    return width;
  };
  float x = 0.0f;
  size_t runBegin = 0;
  size_t runEnd = 0;
  float runX = 0.0f;
  float readingEnd = 0.0f;  // where the last reading drawn ends, or the line starts
  const auto flush = [&] {
    if (runEnd > runBegin) {
      visit(TextPiece{line.substr(runBegin, runEnd - runBegin), runX, x - runX, false});
    }
    runBegin = runEnd = 0;
  };
  size_t position = 0;
  TextUnit unit;
  while (NextUnit(line, position, unit, marks)) {
    if (unit.kind == TextUnit::Kind::Character) {
      if (runEnd == runBegin) {
        runBegin = unit.begin;
        runX = x;
      }
      runEnd = unit.end;
      x += advance(unit.character);
      continue;
    }
    flush();
    if (unit.kind != TextUnit::Kind::Ruby) continue;
    const float baseWidth = widthOf(unit.base);
    const float readingWidth = readings ? widthOf(unit.reading) * kReadingScale : 0.0f;
    size_t firstAt = 0;
    TextUnit first;
    NextUnit(unit.base, firstAt, first);
    const float overhang = advance(first.character) * kReadingOverhang;
    float width = std::max(baseWidth, readingWidth - overhang);
    // A reading reaches neither out of the line's start nor over the reading before it: the
    // pair moves in instead.
    const float reach = std::max(0.0f, readingEnd - x + (readingWidth - width) * 0.5f);
    x += reach;
    visit(TextPiece{unit.base, x + (width - baseWidth) * 0.5f, baseWidth, false});
    if (readings) {
      visit(TextPiece{unit.reading, x + (width - readingWidth) * 0.5f, readingWidth, true});
      readingEnd = x + (width + readingWidth) * 0.5f;
    }
    x += width;
  }
  flush();
  return x;
}

}  // namespace zorvella
