#include "platform/TextAnnotation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/KanjiReadings.h"
#include "platform/PhraseScorer.h"
#include "platform/TextLayout.h"
#include "platform/Utf8.h"

namespace zorvella {
namespace {

constexpr size_t kInsideWord = static_cast<size_t>(-1);

bool IsKanji(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || c == U'々'; }
bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }
// What the phrase model reads: kana, kanji and full-width forms.
bool IsJapanese(char32_t c) { return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

// Words the model cuts in two that a line must not break inside: runs of kana it misreads, and
// the names of the rods and places a class says as one word.
constexpr std::array<std::u32string_view, 11> kKeepWhole = {
    U"けた数", U"のこり", U"となり", U"一の位",   U"十の位",      U"百の位",
    U"上の桁", U"十の桁", U"百の桁", U"ろくいち", U"繰り上がろう"};

// The longest word of the table that `text` starts with, its condition on what follows it met.
const KanjiReading* ReadingAt(std::string_view text) {
  const KanjiReading* best = nullptr;
  for (const KanjiReading& entry : KanjiReadings()) {
    if (!text.starts_with(entry.base)) continue;
    if (!text.substr(entry.base.size()).starts_with(entry.after)) continue;
    if (best == nullptr || entry.base.size() > best->base.size()) best = &entry;
  }
  return best;
}

// `text` with a reading written over each word of kanji that has none.
void AddReadings(std::string_view text, std::string& out) {
  out.clear();
  size_t position = 0;
  TextUnit unit;
  while (NextUnit(text, position, unit)) {
    const std::string_view bytes = text.substr(unit.begin, unit.end - unit.begin);
    const KanjiReading* reading = nullptr;
    if (unit.kind == TextUnit::Kind::Character && IsKanji(unit.character)) {
      reading = ReadingAt(text.substr(unit.begin));
    }
    if (reading == nullptr) {
      out += bytes;
      continue;
    }
    out += '{';
    out += reading->base;
    out += '|';
    out += reading->reading;
    out += '}';
    position = unit.begin + reading->base.size();
  }
}

bool CutsAWordKeptWhole(std::span<const char32_t> characters, size_t boundary) {
  const std::u32string_view text(characters.data(), characters.size());
  for (const std::u32string_view word : kKeepWhole) {
    for (size_t at = text.find(word); at != std::u32string_view::npos;
         at = text.find(word, at + 1)) {
      if (at < boundary && boundary < at + word.size()) return true;
    }
  }
  return false;
}

// Whether a line may break before character `start`, a phrase's first as the model finds it.
// A lone kana is no phrase of its own (the model reads long runs of kana poorly); a space or a
// line end breaks by itself.
bool KeepsBreak(std::span<const char32_t> characters, std::span<const uint32_t> starts,
                size_t index) {
  const size_t start = starts[index];
  const size_t before = index > 0 ? starts[index - 1] : 0;
  const size_t after = index + 1 < starts.size() ? starts[index + 1] : characters.size();
  if (start - before == 1 && IsHiragana(characters[before])) return false;
  if (after - start == 1 && IsHiragana(characters[start])) return false;
  for (const char32_t c : {characters[start - 1], characters[start]}) {
    if (c == ' ' || c == '\n') return false;
  }
  return !CutsAWordKeptWhole(characters, start);
}

struct Scratch {
  std::string withReadings;
  std::vector<char32_t> characters;
  std::vector<size_t> unitAt;  // for each character, where its unit begins, or kInsideWord
  std::vector<uint32_t> starts;
  std::vector<size_t> breaks;  // bytes of the text before which a mark goes
};

// `text` (which has no break marks) with a break mark between its phrases.
void AddPhraseMarks(std::string_view text, Scratch& scratch, std::string& out) {
  scratch.characters.clear();
  scratch.unitAt.clear();
  bool japanese = false;
  size_t position = 0;
  TextUnit unit;
  while (NextUnit(text, position, unit)) {
    if (unit.kind == TextUnit::Kind::Character) {
      scratch.characters.push_back(unit.character);
      scratch.unitAt.push_back(unit.begin);
      japanese = japanese || IsJapanese(unit.character);
      continue;
    }
    size_t at = 0;
    bool first = true;
    while (at < unit.base.size()) {
      scratch.characters.push_back(DecodeUtf8(unit.base, at).value_or(kReplacementCharacter));
      scratch.unitAt.push_back(first ? unit.begin : kInsideWord);
      first = false;
    }
    japanese = true;
  }
  out.clear();
  if (!japanese) {
    out += text;
    return;
  }
  FindPhraseStarts(scratch.characters, scratch.starts);
  scratch.breaks.clear();
  for (size_t i = 0; i < scratch.starts.size(); ++i) {
    size_t start = scratch.starts[i];
    // A phrase ends after the full-width spaces that follow it.
    while (start < scratch.characters.size() && scratch.characters[start] == U'\u3000') ++start;
    if (start == scratch.characters.size() || scratch.unitAt[start] == kInsideWord) continue;
    if (!KeepsBreak(scratch.characters, scratch.starts, i)) continue;
    scratch.breaks.push_back(scratch.unitAt[start]);
  }
  // With no break between phrases, the mark in front says the text is one phrase.
  if (scratch.breaks.empty()) out += kBreakMarkUtf8;
  size_t copied = 0;
  for (const size_t at : scratch.breaks) {
    if (at <= copied) continue;
    out += text.substr(copied, at - copied);
    out += kBreakMarkUtf8;
    copied = at;
  }
  out += text.substr(copied);
}

}  // namespace

void AnnotateText(std::string_view text, TextReadings readings, std::string& out) {
  out.clear();
  if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) return;
  thread_local Scratch scratch;
  if (readings == TextReadings::AsWritten) {
    scratch.withReadings.assign(text);
  } else {
    AddReadings(text, scratch.withReadings);
  }
  if (text.find(kBreakMarkUtf8) != std::string_view::npos) {
    out += scratch.withReadings;
  } else {
    AddPhraseMarks(scratch.withReadings, scratch, out);
  }
  if (out == text) out.clear();
}

}  // namespace zorvella
