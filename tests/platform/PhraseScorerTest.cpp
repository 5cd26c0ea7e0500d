#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/PhraseScorer.h"
#include "platform/Utf8.h"

namespace zorvella {
namespace {

// The sentences with BudouX's own breaks as "|", written from the npm package by
// scripts/phrases/model.mjs.
constexpr std::string_view kCases[] = {
#include "PhraseBreakCases.inc"
};

// `sentence` with "|" before each phrase the scorer finds but the first.
std::string Phrased(std::string_view sentence) {
  std::vector<char32_t> characters;
  size_t at = 0;
  while (at < sentence.size()) characters.push_back(*DecodeUtf8(sentence, at));
  std::vector<uint32_t> starts;
  FindPhraseStarts(characters, starts);
  std::string phrased;
  size_t next = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (next < starts.size() && starts[next] == i) {
      phrased += '|';
      ++next;
    }
    AppendUtf8(phrased, characters[i]);
  }
  return phrased;
}

std::string WithoutBreaks(std::string_view text) {
  std::string plain;
  for (const char c : text) {
    if (c != '|') plain += c;
  }
  return plain;
}

TEST(PhraseScorerTest, FindsTheBreaksBudouxFindsInEachSentence) {
  for (const std::string_view expected : kCases) {
    EXPECT_EQ(Phrased(WithoutBreaks(expected)), expected);
  }
}

}  // namespace
}  // namespace zorvella
