#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace zorvella {

// One feature of a phrase model: the character strings (all `width` UTF-16 units long, laid end
// to end and sorted by unit) that change a boundary's score, and by how much.
struct PhraseFeature {
  std::u16string_view keys;
  std::span<const int16_t> scores;
  int width = 1;

  size_t count() const { return scores.size(); }
  std::u16string_view Key(size_t i) const { return keys.substr(i * width, width); }
};

// The features in the scorer's order: single characters three before the boundary to three
// after it, then the pairs before, across and after it, then the triples from three before to
// three after. `scoreSum` is the sum of every score in the model.
struct PhraseModel {
  std::array<PhraseFeature, 13> features;
  int32_t scoreSum = 0;
};

// BudouX's Japanese model, written from its npm package by scripts/phrases/model.mjs.
extern const PhraseModel kJapanesePhraseModel;

}  // namespace zorvella
