#include "platform/PhraseScorer.h"

#include <array>

namespace zorvella {
namespace {

// Where each feature's characters start, relative to the first character after the boundary.
constexpr std::array<int, 13> kFeatureOffsets = {-3, -2, -1, 0, 1, 2, -2, -1, 0, -3, -2, -1, 0};

// The feature's score for the `width` characters at `window`, 0 when the model has none. Keys
// are UTF-16 units of the Basic Multilingual Plane, so a character above it matches no key.
int Score(const PhraseFeature& feature, std::span<const char32_t> window) {
  const auto compare = [&](size_t entry) {
    const std::u16string_view key = feature.Key(entry);
    for (size_t i = 0; i < key.size(); ++i) {
      const char32_t unit = key[i];
      if (window[i] != unit) return window[i] < unit ? -1 : 1;
    }
    return 0;
  };
  size_t low = 0;
  size_t high = feature.count();
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    const int order = compare(middle);
    if (order == 0) return feature.scores[middle];
    if (order < 0) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return 0;
}

}  // namespace

void FindPhraseStarts(std::span<const char32_t> characters, std::vector<uint32_t>& starts,
                      const PhraseModel& model) {
  starts.clear();
  const int count = static_cast<int>(characters.size());
  for (int boundary = 1; boundary < count; ++boundary) {
    // BudouX's base score is minus half the model's sum: in whole numbers, a boundary breaks
    // when twice its features' scores exceed that sum.
    int64_t score = 0;
    for (size_t f = 0; f < model.features.size(); ++f) {
      const PhraseFeature& feature = model.features[f];
      const int first = boundary + kFeatureOffsets[f];
      if (first < 0 || first + feature.width > count) continue;
      score += Score(feature, characters.subspan(first, feature.width));
    }
    if (2 * score > model.scoreSum) starts.push_back(static_cast<uint32_t>(boundary));
  }
}

}  // namespace zorvella
