#pragma once

#include <span>
#include <string_view>

namespace zorvella {

// A reading to draw over a word of kanji that a text writes without one. `after`, when set,
// names the kana that must follow the word for this reading (上 before げ reads あ, before の
// うえ); the first entry of a word whose condition holds is taken.
struct KanjiReading {
  std::string_view base;
  std::string_view reading;
  std::string_view after = {};
};

// The readings of the kanji words the app's own texts use, longest words first.
std::span<const KanjiReading> KanjiReadings();

}  // namespace zorvella
