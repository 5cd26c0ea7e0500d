/*
 * Checks the hiragana readings of sample numbers and that numbers out of range are refused.
 */
#include "problems/SpokenNumber.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zorvella {
namespace {

TEST(SpokenNumberTest, NumbersAreReadAsATeacherReadsThem) {
  // The samples take in the sound changes (さんびゃく in 300, ろっぴゃく in 608, はっせん in 8001) and the
  // leading いち, which 10000 has but 10, 100 and 1000 lack.
  const struct {
    int32_t number;
    const char* reading;
  } cases[] = {
      {0, "ぜろ"},
      {4, "よん"},
      {10, "じゅう"},
      {35, "さんじゅうご"},
      {100, "ひゃく"},
      {300, "さんびゃく"},
      {608, "ろっぴゃくはち"},
      {819, "はっぴゃくじゅうきゅう"},
      {999, "きゅうひゃくきゅうじゅうきゅう"},
      {1000, "せん"},
      {3000, "さんぜん"},
      {8001, "はっせんいち"},
      {10000, "いちまん"},
      {12345, "いちまんにせんさんびゃくよんじゅうご"},
      {200070, "にじゅうまんななじゅう"},
  };
  for (const auto& c : cases) EXPECT_EQ(JapaneseReading(c.number), c.reading) << c.number;
  EXPECT_THROW(JapaneseReading(-1), std::out_of_range);
  EXPECT_THROW(JapaneseReading(100'000'000), std::out_of_range);
}

}  // namespace
}  // namespace zorvella
