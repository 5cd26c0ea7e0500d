/*
 * Keeps the kanji that the text layout reports as plain characters, dropping units of other kinds,
 * and encodes such results as UTF-8.
 */
#include "BareKanji.h"

#include "platform/TextLayout.h"
#include "platform/Utf8.h"

namespace zorvella {

std::u32string BareKanji(std::string_view drawn) {
  std::u32string bare;
  size_t position = 0;
  TextUnit unit;
  while (NextUnit(drawn, position, unit)) {
    const char32_t c = unit.character;
    // The repeat mark 々 (U+3005) lies outside 4E00 to 9FFF, so it needs its own test.
    if (unit.kind == TextUnit::Kind::Character && ((c >= 0x4E00 && c <= 0x9FFF) || c == U'々')) {
      bare += c;
    }
  }
  return bare;
}

std::string Utf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) AppendUtf8(out, c);
  return out;
}

}  // namespace zorvella
